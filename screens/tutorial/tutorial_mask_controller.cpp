/*
 * Runs the overlay through two opposite fades, each followed by a delayed step: after a fade-in
 * the hand appears, after a fade-out the overlay switches itself off. Either fade first stops what
 * is under way, so only the latest request takes effect. Each setter that moves or turns the hand
 * ends by placing the pulse again, which keeps the two together.
 */
#include "screens/tutorial/tutorial_mask_controller.h"

#include <optional>

#include "engine/core/field_check.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"

namespace game {

namespace {

// The pulse sits under the fingertip, a little way into the control.
constexpr engine::Vec2 kPulseFromTip{0, 3};

// The object must have an Image, as the result is used without a test.
engine::Image& ImageOf(const engine::GameObject& object) {
  return *object.GetComponent<engine::Image>();
}

}  // namespace

engine::Vec2 TutorialMaskController::handPosition() const {
  return engine::RectTransform::Of(*imgHand).anchoredPosition();
}

// Goes from the control's own space to the world and from there into the overlay. For a control 30
// high the depth is 10: a hand pointing up touches 10 above the `box.y` edge, one pointing down 10
// short of the opposite edge.
engine::Vec2 TutorialMaskController::HandPositionOn(const engine::GameObject& control, bool up) const {
  const engine::Rect box = control.GetComponent<engine::RectTransform>()->rect();
  const float depth = box.height * kTipDepth;
  const engine::Vec2 onControl{box.center().x, up ? box.y + depth : box.y + box.height - depth};
  const engine::Vec2 world = control.transform().localToWorld().MapPoint(onControl);
  const engine::Transform& hand = imgHand->transform();
  // An overlay squashed flat (a popup still growing from nothing) has no place to give; the hand stays.
  const std::optional<engine::Affine> toOverlay = hand.parent()->localToWorld().Inverse();
  if (!toOverlay) return handPosition();
  // The anchored position is the local one less where the anchors sit.
  return toOverlay->MapPoint(world) - (hand.localPosition() - handPosition());
}

void TutorialMaskController::setHandPosition(engine::Vec2 position) {
  engine::RectTransform::Of(*imgHand).setAnchoredPosition(position);
  PlacePulse();
}

void TutorialMaskController::setHandWorldPosition(engine::Vec2 position) {
  // The pulse is placed from the anchored position, so the world position has to be set first.
  imgHand->transform().setPosition(position);
  PlacePulse();
}

void TutorialMaskController::setDirectionUp(bool up) {
  directionUp_ = up;
  imgHand->transform().setLocalRotation(up ? 0.f : 180.f);
  PlacePulse();
}

// With the tip at y 50 the pulse goes to 53 for a hand pointing up and to 47 for one pointing
// down.
void TutorialMaskController::PlacePulse() {
  const engine::Vec2 tip = handPosition();
  engine::RectTransform::Of(*imgAnimation)
      .setAnchoredPosition(directionUp_ ? tip + kPulseFromTip : tip - kPulseFromTip);
}

void TutorialMaskController::Start() {
  imgHand->SetActive(false);
  engine::Image& pulse = ImageOf(*imgAnimation);
  pulse.color = pulse.color.WithAlpha(0);
}

// The delayed step, the fade of the dimming and the fade of the pulse run separately, so all three
// are stopped.
void TutorialMaskController::StopFading() {
  StopAllCoroutines();
  GetComponent<Animator2d>()->StopAllAnimations();
  imgAnimation->GetComponent<Animator2d>()->StopAllAnimations();
}

void TutorialMaskController::FadeIn(bool fade) {
  StopFading();
  // Without a fade both alphas stay as they are, yet the hand still comes only after `kFadeTime`.
  if (fade) {
    imgAnimation->GetComponent<Animator2d>()->FadeTo(kAnimationAlpha, kFadeTime, Easing::linear);
    GetComponent<Animator2d>()->FadeTo(kDimAlpha, kFadeTime, Easing::linear);
  }
  StartCoroutine(ShowHandLater());
}

engine::Routine TutorialMaskController::ShowHandLater() {
  co_await engine::WaitForSeconds(kFadeTime);
  imgHand->SetActive(true);
  // `Highlight` has put the control under this object, and the hand must be drawn above it.
  imgHand->transform().SetAsLastSibling();
}

void TutorialMaskController::FadeOut() {
  StopFading();
  transform().SetAsLastSibling();
  imgHand->SetActive(false);
  // An overlay that is already off has nothing to fade; a routine would never run on it.
  if (!gameObject().activeInHierarchy()) return;
  imgAnimation->GetComponent<Animator2d>()->FadeTo(0, kFadeTime, Easing::linear);
  GetComponent<Animator2d>()->FadeTo(0, kFadeTime, Easing::linear);
  StartCoroutine(SwitchOffLater());
}

engine::Routine TutorialMaskController::SwitchOffLater() {
  // The same time as the fades take, so the overlay goes off once it is transparent.
  co_await engine::WaitForSeconds(kFadeTime);
  gameObject().SetActive(false);
}

void TutorialMaskController::Highlight(engine::Transform& control, bool up, engine::Vec2 position,
                                       bool fade) {
  // Switched on first, because `FadeIn` starts a routine and that needs an active object.
  gameObject().SetActive(true);
  control.SetParent(&transform());
  setDirectionUp(up);
  setHandPosition(position);
  FadeIn(fade);
  GameStateController::instance->setTouchesEnabled(true);
}

void TutorialMaskController::CheckFields(engine::FieldCheck& check) const {
  check.Require(imgAnimation, "imgAnimation");
  check.Require(imgHand, "imgHand");
}

}  // namespace game
