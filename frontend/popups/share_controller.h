#pragma once

#include <string>

#include "frontend/popups/popup_controller.h"

namespace game {

// Offers to share the last run's score. The sharing services do nothing on this platform, and the popup
// stays open after them.
class ShareController : public PopupController {
 public:
  void btnTwitterPressed();
  void btnFacebookPressed();
  void btnEveryplayPressed();
  void btnClosePressed() { Close(); }

  // Built at each press, from the score of the last run.
  static std::string ShareMessage();

  // Set by the template.
  ObjectRef btnTwitterTransform;
  ObjectRef btnFacebookTransform;
  ObjectRef btnEveryplayTransform;

 private:
  static constexpr float kTwoButtonsX = 21;

  void Opening() override;
  engine::Routine ShowRoutine() override;
};

}  // namespace game
