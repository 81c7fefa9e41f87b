/*
 * Raises a logo's alpha from 0 to 1 over several updates, then loads the main scene.
 */
#include "frontend/startup/start_splash_controller.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLongestStep = 0.03f;  // the slow first frames must not swallow the fade

}  // namespace

void StartSplashController::Awake() {
  engine::Service<engine::Input>().setMultiTouchEnabled(false);
  engine::Service<engine::Time>().setTargetFrameRate(kFramesPerSecond);
}

void StartSplashController::Start() {
  logoSprite_ = logo->GetComponent<engine::Image>();
  logoSprite_->color.a = 0;
}

void StartSplashController::Update() {
  if (sceneLoaded_) return;
  // The exact comparison holds because the timer is set to kFadeSeconds itself on arrival. Loading
  // waits for the next update, so the full logo gets a frame.
  if (logoAnimationTimer_ == kFadeSeconds) {
    sceneLoaded_ = true;
    engine::LoadScene(kMainScene);
    return;
  }
  // With steps of at most 0.03 s, a 0.3 s fade takes about ten updates, however slow they are.
  logoAnimationTimer_ += std::min(deltaTime(), kLongestStep);
  if (engine::Time::Reached(logoAnimationTimer_, kFadeSeconds)) logoAnimationTimer_ = kFadeSeconds;
  logoSprite_->color.a = logoAnimationTimer_ / kFadeSeconds;
}

}  // namespace game
