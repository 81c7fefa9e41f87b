#pragma once

#include <cstdint>

namespace engine {

// The game's clocks, in seconds. Scaled time follows the time scale and never jumps by more than
// kMaxFrameSeconds; unscaled time is the real time, which in a headless run is the virtual clock.
class Time {
 public:
  static constexpr double kFixedStepSeconds = 0.02;
  static constexpr double kMaxFrameSeconds = 1.0 / 3;

  // The scaled length of this frame; inside a fixed step, the length of that step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime() : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  static constexpr float fixedDeltaTime() { return static_cast<float>(kFixedStepSeconds); }

  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  // The physics clock: the scaled time that the fixed steps have covered.
  double fixedTime() const { return static_cast<double>(fixedSteps_) * kFixedStepSeconds; }
  std::int64_t realMilliseconds() const;

  // The first frame is 1.
  std::uint64_t frameCount() const { return frameCount_; }

  // Takes effect with the next frame; 0 stops all scaled time.
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int framesPerSecond);

  // Whether a clock has come to a moment, forgiving the rounding of summed frame times.
  static constexpr bool Reached(double clock, double moment) { return clock + kRounding >= moment; }

 private:
  friend class Engine;

  static constexpr double kRounding = 1e-6;

  void BeginFrame(double realSeconds);
  // Enters the next fixed step if one is due, else leaves the fixed steps.
  bool NextFixedStep();

  double time_ = 0;
  double unscaledTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = 60;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedSteps_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
