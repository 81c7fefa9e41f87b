/*
 * Animates the coins popup in and out. Opening puts the header and counter away and hides the
 * contents, the show routine brings them in past their resting places and back, and the hide
 * routine reverses this and folds the background into a thin strip. The tweens run alongside the
 * routines, so the waits between steps are what keep sound, movement and visibility together.
 */
#include "economy/shop/coins_shop_controller.h"

#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

constexpr Size kStrip{300, 2};
// Added to the background's size, this makes it narrower and taller for a moment: 200 by 100
// becomes 194 by 108.
constexpr Size kOvershoot{-6, 8};
constexpr float kMaskAlpha = 0.6f;
constexpr float kHeaderAwayX = 220;
constexpr float kHeaderOvershootX = -6;
constexpr float kCounterAwayY = 12;
constexpr float kCounterOvershootY = -18;
constexpr float kCounterRestY = -12;

GameStateController& States() {
  return *GameStateController::instance;
}

Animator2d& AnimatorOf(const PopupController::ObjectRef& object) {
  return *object->GetComponent<Animator2d>();
}

void SetY(engine::GameObject& object, float y) {
  auto& rect = engine::RectTransform::Of(object);
  rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

void SetX(engine::GameObject& object, float x) {
  auto& rect = engine::RectTransform::Of(object);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

}  // namespace

void CoinsShopController::Opening() {
  blockCoinsTransform = blockCoins;
  SetY(*blockCoinsTransform, kCounterAwayY);
  // The cover is made opaque while still inactive, so that ShowRoutine can switch it on and fade
  // it out from full strength.
  imageMask->GetComponent<engine::Image>()->color.a = 1;
  imageMask->SetActive(false);
  scrollResources->SetActive(false);
  SetX(*blockHeaderTransform, kHeaderAwayX);
}

// Keeps the header's current y, so the move is purely horizontal; MoveCounter does the same with
// x.
void CoinsShopController::MoveHeader(float x, float seconds, Easing easing) {
  const float y = engine::RectTransform::Of(*blockHeaderTransform).anchoredPosition().y;
  AnimatorOf(blockHeaderTransform).MoveTo({x, y}, seconds, easing);
}

void CoinsShopController::MoveCounter(float y, float seconds) {
  const float x = engine::RectTransform::Of(*blockCoinsTransform).anchoredPosition().x;
  AnimatorOf(blockCoinsTransform).MoveTo({x, y}, seconds, Easing::linear);
}

// The waits add up to 0.45 seconds. Header and counter first run past their rest, the header to -6
// and the counter to -18, then settle at 0 and -12 as the background returns to its normal size.
engine::Routine CoinsShopController::ShowRoutine() {
  FadeMask(kMaskAlpha, 0.3f);
  co_await engine::WaitForSeconds(0.2);
  backgroundTransform->SetActive(true);
  co_await engine::WaitForSeconds(0.1);
  States().PlayPopupSound(1);
  ResizeBackground(bgSize() + kOvershoot, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  MoveHeader(kHeaderOvershootX, 0.06f, Easing::linear);
  MoveCounter(kCounterOvershootY, 0.06f);
  co_await engine::WaitForSeconds(0.06);
  ResizeBackground(bgSize(), 0.03f, Easing::linear);
  MoveHeader(0, 0.03f, Easing::easeIn);
  MoveCounter(kCounterRestY, 0.03f);
  imageMask->SetActive(true);
  scrollResources->SetActive(true);
  AnimatorOf(imageMask).FadeTo(0, 0.1f, Easing::linear);
  co_await engine::WaitForSeconds(0.03);
  imageMask->SetActive(false);
}

engine::Routine CoinsShopController::HideRoutine() {
  FadeMask(0, 0.3f);
  imageMask->SetActive(true);
  AnimatorOf(imageMask).FadeTo(1, 0.1f, Easing::linear);
  MoveHeader(kHeaderOvershootX, 0.1f, Easing::easeOut);
  MoveCounter(kCounterOvershootY, 0.1f);
  // The cover needs this time to become opaque. Only then are it and the scroll switched off
  // together, so the contents are out of sight before the background changes size.
  co_await engine::WaitForSeconds(0.1);
  imageMask->SetActive(false);
  scrollResources->SetActive(false);
  States().PlayPopupSound(1.4f);
  ResizeBackground(bgSize() + kOvershoot, 0.1f, Easing::easeOut);
  MoveHeader(kHeaderAwayX, 0.1f, Easing::linear);
  MoveCounter(kCounterAwayY, 0.1f);
  co_await engine::WaitForSeconds(0.1);
  ResizeBackground(kStrip, 0.06f, Easing::linear);
  // Twice the 0.06 seconds of the shrinking, so the strip is reached before the background is
  // switched off.
  co_await engine::WaitForSeconds(0.12);
  backgroundTransform->SetActive(false);
  co_await engine::WaitForSeconds(0.03);
}

}  // namespace game
