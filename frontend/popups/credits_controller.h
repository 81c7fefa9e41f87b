#pragma once

#include "frontend/popups/popup_controller.h"

namespace game {

// The credits, from the settings: no panel, the screen fades through black to them and back.
class CreditsController : public PopupController {
 public:
  void btnClosePressed() { Close(); }

  // Set by the template: an image with an Animator2d over the content, opaque black.
  ObjectRef screenMaskOverlay;
  ObjectRef content;

 private:
  static constexpr float kFadeSeconds = 0.3f;

  void Opening() override;
  engine::Routine ShowRoutine() override;
  engine::Routine HideRoutine() override;

  void FadeOverlay(float alpha);
};

}  // namespace game
