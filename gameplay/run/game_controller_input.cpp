/*
 * Runs the per-frame side of a run: snake placement first, then the power-up and arcade timers,
 * then touch input. UpdateTouches follows one finger at a time and reduces its phases to at most
 * one swipe and one double tap per frame, which are handled after the loop. Camera shakes and
 * background blinks run as coroutines beside this and recheck their handles after each wait.
 */
#include <cmath>

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/math/lerp.h"
#include "engine/services/random.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/run/game_controller.h"

namespace game {
namespace {

constexpr float kNearlyBlack = 0.1f;

engine::Vec2 ScreenToWorld(engine::Vec2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

// The swipe that the tutorial's part waits for.
SDirection ExpectedTutorialSwipe(int part) {
  switch (part) {
    case 4:
      return SDirection::Right;
    case 3:
      return SDirection::Up;
    case 2:
      return SDirection::Left;
    case 1:
      return SDirection::Down;
    default:
      return SDirection::None;
  }
}

float Brightness(engine::Color c) {
  return c.r + c.g + c.b;
}

}  // namespace

SoundController* GameController::sc() {
  if (!sc_) sc_ = SoundController::instance.get();
  return sc_;
}

void GameController::Update() {
  if (gamePaused()) return;
  // Timer walls stay solid while the climber clings to them.
  if (playerController) context_->playerOnTimerWall = playerController->onTimerWall;
  UpdateSnakesGeneration();
  UpdatePowerupTimers(deltaTime());
  UpdateArcadeCooldowns(deltaTime());
  if (touchesEnabled) UpdateTouches();
}

void GameController::UpdateTouches() {
  const float dt = deltaTime();
  if (swipeTimeout_ > 0) swipeTimeout_ -= dt;
  if (dblTouchTimeout_ > 0) dblTouchTimeout_ -= dt;

  const auto& input = engine::Service<engine::Input>();
  const auto touches = input.touches();
  if (touches.empty()) {
    // With no touches left the finger is released, even if its end was never reported; otherwise
    // touchId_ would block each new Began.
    touchId_ = -1;
    return;
  }

  SDirection swipe = SDirection::None;
  bool doubleTap = false;
  for (const engine::Touch& touch : touches) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        if (touchId_ >= 0) break;
        touchId_ = touch.fingerId;
        touchBeginPoint_ = ScreenToWorld(touch.position);
        swiped_ = false;
        swipeTimeout_ = swipeTime;
        // A touch that begins while the window from an earlier one is open makes a double tap;
        // otherwise it opens the window itself.
        if (dblTouchTimeout_ > 0) {
          doubleTap = true;
        } else {
          dblTouchTimeout_ = dblTouchTime;
        }
        break;
      case engine::TouchPhase::Moved: {
        if (touch.fingerId != touchId_ || swiped_) break;
        const engine::Vec2 point = ScreenToWorld(touch.position);
        const engine::Vec2 moved = point - touchBeginPoint_;
        if (swipeTimeout_ > 0) {
          if (Dot(moved, moved) > swipeSqrMagnitude) {
            const engine::Vec2 d = touch.deltaPosition;
            const bool running = playerController && playerController->running();
            // The latest movement decides the direction, not the whole path. A delta of (2, -9)
            // means Down, but Right while running, as a runner takes sideways swipes only.
            if (std::abs(d.y) < std::abs(d.x) || running) {
              swipe = d.x > 0 ? SDirection::Right : SDirection::Left;
            } else {
              swipe = d.y > 0 ? SDirection::Up : SDirection::Down;
            }
            swiped_ = true;
            // Closed so that a tap soon after a swipe isn't taken as a double tap.
            dblTouchTimeout_ = 0;
            swipeTimeout_ = 0;
          }
        } else {
          // Too slow for a swipe: measuring starts again from here, so a long drag still counts
          // once it is fast enough within one window.
          touchBeginPoint_ = ScreenToWorld(input.pointerPosition());
          swipeTimeout_ = swipeTime;
        }
        break;
      }
      case engine::TouchPhase::Ended:
        if (touch.fingerId != touchId_) break;
        // dblTouchTimeout_ keeps running here, since the second tap comes after the finger lifts;
        // a canceled touch closes it.
        touchId_ = -1;
        swipeTimeout_ = 0;
        break;
      case engine::TouchPhase::Canceled:
        if (touch.fingerId != touchId_) break;
        touchId_ = -1;
        dblTouchTimeout_ = 0;
        swipeTimeout_ = 0;
        break;
      case engine::TouchPhase::Stationary:
        break;
    }
  }

  if (swipe != SDirection::None && !OnSwipe.empty()) {
    if (tutorPart_ == 0) {
      OnSwipe.Raise(swipe);
    } else if (tutorStage_ == TutorialStage::Controls && swipe == ExpectedTutorialSwipe(tutorPart_)) {
      // Raised before the step moves on, so listeners get the swipe while its tutorial part is
      // still current.
      OnSwipe.Raise(swipe);
      DoNextTutorStep();
    }
  }
  if (doubleTap) ProcessDblTap();
}

void GameController::ShakeGameWithRotation(float amplitude, bool longShake) {
  StartCoroutine(ShakeGame(amplitude, !longShake));
}

void GameController::ShakeGameWithDirection(engine::Vec2 direction) {
  if (!cTransform_) return;
  // Nothing here undoes the nudge; UpdateCamera draws the camera back in its next steps.
  cTransform_->setLocalPosition(cTransform_->localPosition() - direction * 0.01f);
  if (imageGameBg) imageGameBg->transform().setLocalPosition(cTransform_->localPosition());
}

void GameController::BlinkGameWithColor(engine::Color blinkColor, bool longBlinck) {
  StartCoroutine(BlinkGame(!longBlinck, blinkColor));
}

engine::Routine GameController::ShakeGame(float amplitude, bool shortShake) {
  if (!cTransform_) co_return;
  const engine::Handle<engine::Transform> camera = cTransform_;
  float d = engine::Service<engine::Random>().Value() < 0.5f ? -1.0f : 1.0f;
  // An amplitude of 2 tilts 2 degrees to one side for 0.06 s, 2 to the other for 0.06 s, then
  // levels.
  if (shortShake) {
    camera->setLocalRotation(amplitude * d);
    co_await engine::WaitForSeconds(amplitude * 0.03);
    if (!camera) co_return;
    camera->setLocalRotation(-amplitude * d);
    co_await engine::WaitForSeconds(amplitude * 0.03);
    if (camera) camera->setLocalRotation(0);
    co_return;
  }
  // Angles as signed degrees, since the transform reads them back in 0-360.
  auto angle = [&] {
    const float a = camera->localRotation();
    return a > 180 ? a - 360 : a;
  };
  float target = amplitude * d;
  // Each time the camera comes within 0.1 degrees of the target, the swing loses one degree and
  // changes side: an amplitude of 3 goes to 3, -2 and 1, or the mirror of these, and then ends.
  while (amplitude > 0) {
    const float now = angle();
    camera->setLocalRotation(engine::Lerp(now, target, deltaTime() * amplitude * 10));
    if (std::abs(angle() - target) < 0.1f) {
      amplitude -= 1;
      d = -d;
      target = amplitude * d;
    }
    co_await engine::NextFrame();
    if (!camera) co_return;
  }
  while (std::abs(angle()) >= 0.1f) {
    camera->setLocalRotation(engine::Lerp(angle(), 0.0f, deltaTime() * 10));
    co_await engine::NextFrame();
    if (!camera) co_return;
  }
  camera->setLocalRotation(0);
}

engine::Routine GameController::BlinkGame(bool shortBlinc, engine::Color blinkColor) {
  if (!imageGameBg) co_return;
  const engine::Handle<engine::SpriteRenderer> bg = imageGameBg;
  // A long blink flashes three times at rates 9, 6 and 3, so each fade is slower than the last.
  for (int k = shortBlinc ? 1 : 3; k >= 1; --k) {
    const float rate = shortBlinc ? 5.0f : static_cast<float>(k) * 3;
    bg->setColor(blinkColor);
    // Each frame fades only a share of what is left, which may never reach black, so the loop
    // stops near it and the exact black is set at the end.
    while (Brightness(bg->color()) > kNearlyBlack) {
      co_await engine::NextFrame();
      if (!bg) co_return;
      bg->setColor(engine::Lerp(bg->color(), engine::Color::Black(), deltaTime() * rate));
    }
  }
  bg->setColor(engine::Color::Black());
}

}  // namespace game
