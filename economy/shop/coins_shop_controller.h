#pragma once

#include "frontend/popups/popup_controller.h"

namespace game {

// The coins popup: the coins tab framed with a coin counter, opened when coins are short. It comes in and
// goes out in its own steps, and takes the back key as its close button even during the tutorial.
class CoinsShopController : public PopupController {
 public:
  void btnClosePressed() { Close(); }

  // Set by the template (screenMask and backgroundTransform too).
  ObjectRef blockHeaderTransform;
  ObjectRef scrollResources;
  ObjectRef imageMask;  // covers the scroll while it comes and goes
  ObjectRef blockCoins;

 private:
  void Opening() override;
  engine::Routine ShowRoutine() override;
  engine::Routine HideRoutine() override;

  void MoveHeader(float x, float seconds, Easing easing);
  void MoveCounter(float y, float seconds);

  ObjectRef blockCoinsTransform;
};

}  // namespace game
