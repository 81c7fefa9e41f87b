#pragma once

#include "frontend/popups/popup_controller.h"

namespace game {

// Asks, from the pause of a story run, whether to give the stage up.
class ConfirmExitController : public PopupController {
 public:
  static constexpr int kCloseResume = 1;
  static constexpr int kCloseExit = 2;

  void BtnPlayOnPressed();
  void BtnExitPressed();

 private:
  void BackKeyPressed() override { BtnPlayOnPressed(); }
  void BackgroundHidden() override;
  void CloseAction(int closeCode) override;
};

}  // namespace game
