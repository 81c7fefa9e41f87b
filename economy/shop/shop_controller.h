#pragma once

#include "frontend/popups/popup_controller.h"

namespace game {

// The shop popup over the revive dialog: the tab bar and its tabs. Only its mask fades in, and it goes at
// once; the back key closes it only once the tutorial is complete.
class ShopController : public PopupController {
 public:
  void BtnClosePressed();

 private:
  engine::Routine ShowRoutine() override;
  void BackKeyPressed() override;
};

}  // namespace game
