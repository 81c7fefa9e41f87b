#pragma once

#include "frontend/popups/popup_controller.h"

namespace game {

class DataManager;

// Asks a player on the hub to rate the game in the store. The game never opens it in this edition.
class RateUsController : public PopupController {
 public:
  void BtnConfirmPressed();
  void BtnClosePressed();

 private:
  // The back key says no, and is tracked as that.
  void BackKeyPressed() override { BtnClosePressed(); }
  void Opening() override;
  void CloseAction(int closeCode) override;

  DataManager* data_ = nullptr;
};

}  // namespace game
