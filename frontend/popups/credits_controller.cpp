/*
 * Swaps the screen for the credits and back while it is black, so that the switch itself is not
 * seen. Showing takes two fades of 0.3 s, the mask in and then the overlay out; hiding takes the
 * same steps backwards.
 */
#include "frontend/popups/credits_controller.h"

#include "frontend/tween/animator2d.h"

namespace game {

void CreditsController::Opening() {
  content->SetActive(false);
  screenMaskOverlay->SetActive(false);
}

engine::Routine CreditsController::ShowRoutine() {
  FadeMask(1, kFadeSeconds);
  co_await engine::WaitForSeconds(kFadeSeconds);
  content->SetActive(true);
  screenMaskOverlay->SetActive(true);
  FadeOverlay(0);
  co_await engine::WaitForSeconds(kFadeSeconds);
  screenMaskOverlay->SetActive(false);
}

engine::Routine CreditsController::HideRoutine() {
  // ShowRoutine left the overlay at alpha 0, so switching it on does not flash black.
  screenMaskOverlay->SetActive(true);
  FadeOverlay(1);
  co_await engine::WaitForSeconds(kFadeSeconds);
  content->SetActive(false);
  screenMaskOverlay->SetActive(false);
  FadeMask(0, kFadeSeconds);
  co_await engine::WaitForSeconds(kFadeSeconds);
}

void CreditsController::FadeOverlay(float alpha) {
  screenMaskOverlay->GetComponent<Animator2d>()->FadeTo(alpha, kFadeSeconds, Easing::linear);
}

}  // namespace game
