/*
 * Fades a black sheet and the picture on `maskAnimation` out together, with the picture starting
 * later. `opacity` reads the sheet alone, while `setOpacity` keeps both images at one value.
 */
#include "frontend/startup/screen_mask_controller.h"

#include "engine/ui/image.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 2;
constexpr float kAnimationFadeSeconds = 1;  // the last part of the whole fade

}  // namespace

float ScreenMaskController::opacity() const {
  return GetComponent<engine::Image>()->color.a;
}

void ScreenMaskController::setOpacity(float opacity) {
  GetComponent<engine::Image>()->color.a = opacity;
  maskAnimation->GetComponent<engine::Image>()->color.a = opacity;
}

engine::Routine ScreenMaskController::FadeOut(bool disable) {
  GetComponent<engine::Image>()->takesTouches = false;
  GetComponent<Animator2d>()->FadeTo(0, kFadeSeconds, Easing::linear);
  // Waits 2 - 1 = 1 s, so the picture's fade starts halfway and both end at 2 s.
  co_await engine::WaitForSeconds(kFadeSeconds - kAnimationFadeSeconds);

  maskAnimation->GetComponent<Animator2d>()->FadeTo(0, kAnimationFadeSeconds, Easing::easeIn);
  co_await engine::WaitForSeconds(kAnimationFadeSeconds);

  // Comes last, as the sheet must stay active while it fades.
  if (disable) gameObject().SetActive(false);
}

}  // namespace game
