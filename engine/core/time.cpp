/*
 * Advances the scaled and real clocks once a frame and counts the fixed steps that scaled time has
 * come to cover.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

std::int64_t Time::realMilliseconds() const {
  // Without the margin, a sum just under 0.3 would be cut to 299.
  return static_cast<std::int64_t>((unscaledTime_ + kRounding) * 1000);
}

void Time::setTimeScale(float scale) {
  timeScale_ = std::max(scale, 0.0f);
}

void Time::setTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = std::max(framesPerSecond, 1);
}

void Time::BeginFrame(double realSeconds) {
  const double scaledSeconds = std::min(realSeconds, kMaxFrameSeconds) * timeScale_;
  ++frameCount_;
  time_ += scaledSeconds;
  unscaledTime_ += realSeconds;
  deltaTime_ = static_cast<float>(scaledSeconds);
  unscaledDeltaTime_ = static_cast<float>(realSeconds);
}

bool Time::NextFixedStep() {
  // From 0 steps at time 0.05, this grants 0.02 and 0.04, then refuses 0.06.
  inFixedStep_ = Reached(time_, fixedTime() + kFixedStepSeconds);
  if (inFixedStep_) ++fixedSteps_;
  return inFixedStep_;
}

}  // namespace engine
