#pragma once

#include "frontend/popups/popup_controller.h"

namespace game {

// Asks whether the game may send notifications. "No" asks again after the tuned delay, if there is one.
class AskNotifController : public PopupController {
 public:
  void BtnConfirmPressed();
  void BtnClosePressed();

 private:
  // The back key says no.
  void BackKeyPressed() override { BtnClosePressed(); }
};

}  // namespace game
