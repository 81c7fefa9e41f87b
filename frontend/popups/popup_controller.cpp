/*
 * Plays a popup in and out on timed coroutines and keeps the UI input off while it moves. Start
 * turns the panel into a strip, puts the blocks out to the sides and runs the show; Close stops
 * what still runs and plays the hide, which ends in FinishClose. The routines wait for fixed
 * times, not for the animators, so waits and tween durations have to be kept in step. owesInput_
 * is set in Start and Close and cleared where the input is settled; OnDestroy pays what is still
 * owed.
 */
#include "frontend/popups/popup_controller.h"

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

// Canvas units.
constexpr Size kStrip{300, 2};
// Added to the designed size: a 100 x 60 panel swells to 94 x 68, narrower but taller, before it
// settles.
constexpr Size kOvershoot{-6, 8};
constexpr float kBlockStartX = 200;
constexpr float kBlockOvershootX = 6;
constexpr float kMaskAlpha = 0.6f;

constexpr float kMaskSeconds = 0.3f;
constexpr float kSettleSeconds = 0.06f;
constexpr float kBlockSnapSeconds = 0.03f;
constexpr float kHideStepSeconds = 0.1f;

constexpr float kOpenPitch = 1;
constexpr float kClosePitch = 1.4f;

GameStateController& States() {
  return *GameStateController::instance;
}

// Null for an unset handle or an object without an Animator2d; callers then skip that piece, so a
// popup may leave pieces out.
Animator2d* AnimatorOf(const PopupController::ObjectRef& object) {
  return object ? object->GetComponent<Animator2d>() : nullptr;
}

void SetBlockX(const PopupController::ObjectRef& block, float x) {
  if (!block) return;
  auto& rect = engine::RectTransform::Of(*block);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

}  // namespace

void PopupController::BtnDown() {
  States().PlayButtonSound();
}

void PopupController::Close(int closeCode) {
  // The first close wins: a later call changes neither the code nor the timing.
  if (closing_) return;
  closing_ = true;
  closeCode_ = closeCode;
  States().setTouchesEnabled(false);
  owesInput_ = true;
  // Has to precede StartCoroutine, or it would stop the hide as well. It also keeps an interrupted
  // show from reaching ReturnInput in the middle of the hide.
  StopAllCoroutines();  // a close from code may come while the popup still comes in
  StartCoroutine(HideThenFinish());
}

void PopupController::Start() {
  if (switchesInputOffOnOpen) States().setTouchesEnabled(false);
  owesInput_ = true;

  if (backgroundTransform) {
    // Read before the panel becomes a strip below; taken later, the resizes would aim at 300 x 2.
    const engine::Rect& rect = engine::RectTransform::Of(*backgroundTransform).rect();
    bgSize_ = {rect.width, rect.height};
  }
  Opening();
  if (backgroundTransform) {
    engine::RectTransform::Of(*backgroundTransform).setSizeDelta({kStrip.width, kStrip.height});
    backgroundTransform->SetActive(false);
  }
  for (const ObjectRef& block : rightBlocks) SetBlockX(block, kBlockStartX);
  for (const ObjectRef& block : leftBlocks) SetBlockX(block, -kBlockStartX);

  StartCoroutine(ShowThenReturnInput());
}

void PopupController::Update() {
  if (!answersBackKey || closing_ || !GameStateController::instance) return;
  if (States().BackKeyDownFor(gameObject())) BackKeyPressed();
}

void PopupController::OnDestroy() {
  const auto& states = GameStateController::instance;
  // The null tests cover a teardown in which the state controller or its event system went first.
  if (owesInput_ && states && states->eventSystem) states->setTouchesEnabled(true);
}

// The waits, 0.2 + 0.1 + 0.06 + 0.06 + 0.03, add up to kShowSeconds; if one changes, that constant
// has to follow.
engine::Routine PopupController::ShowRoutine() {
  FadeMask(kMaskAlpha, kMaskSeconds);
  co_await engine::WaitForSeconds(0.2);
  if (backgroundTransform) backgroundTransform->SetActive(true);
  co_await engine::WaitForSeconds(0.1);
  States().PlayPopupSound(kOpenPitch);
  ResizeBackground(bgSize_ + kOvershoot, kSettleSeconds, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  ResizeBackground(bgSize_, kSettleSeconds, Easing::linear);
  MoveBlocks(-kBlockOvershootX, kSettleSeconds, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  MoveBlocks(0, kBlockSnapSeconds, Easing::easeIn);
  co_await engine::WaitForSeconds(0.03);
}

engine::Routine PopupController::HideRoutine() {
  FadeMask(0, kMaskSeconds);
  MoveBlocks(-kBlockOvershootX, kHideStepSeconds, Easing::easeOut);
  co_await engine::WaitForSeconds(0.1);
  States().PlayPopupSound(kClosePitch);
  ResizeBackground(bgSize_ + kOvershoot, kHideStepSeconds, Easing::easeOut);
  MoveBlocks(kBlockStartX, kHideStepSeconds, Easing::linear);
  co_await engine::WaitForSeconds(0.1);
  ResizeBackground(kStrip, kSettleSeconds, Easing::linear);
  co_await engine::WaitForSeconds(0.12);
  if (backgroundTransform) backgroundTransform->SetActive(false);
  BackgroundHidden();
  co_await engine::WaitForSeconds(0.03);
}

void PopupController::ReturnInput() {
  owesInput_ = false;
  States().setTouchesEnabled(true);
}

void PopupController::FadeMask(float alpha, float seconds) {
  if (Animator2d* mask = AnimatorOf(screenMask)) mask->FadeTo(alpha, seconds, Easing::linear);
}

void PopupController::FinishClose() {
  // Cleared even when ReturnsInput says no, or OnDestroy would switch the input on against that
  // answer.
  owesInput_ = false;
  if (ReturnsInput(closeCode_)) States().setTouchesEnabled(true);
  // Comes after the input is back, so an override can still switch it off again.
  CloseAction(closeCode_);
  engine::Destroy(gameObject());
}

engine::Routine PopupController::ShowThenReturnInput() {
  co_await ShowRoutine();
  ReturnInput();
  Shown();
}

engine::Routine PopupController::HideThenFinish() {
  co_await HideRoutine();
  FinishClose();
}

void PopupController::ResizeBackground(Size size, float seconds, Easing easing) {
  if (Animator2d* background = AnimatorOf(backgroundTransform)) background->ResizeTo(size, seconds, easing);
}

void PopupController::MoveBlocks(float rightX, float seconds, Easing easing) {
  const auto move = [&](const ObjectRef& block, float x) {
    if (Animator2d* animator = AnimatorOf(block)) {
      animator->MoveTo({x, engine::RectTransform::Of(*block).anchoredPosition().y}, seconds, easing);
    }
  };
  for (const ObjectRef& block : rightBlocks) move(block, rightX);
  for (const ObjectRef& block : leftBlocks) move(block, -rightX);
}

}  // namespace game
