#pragma once

#include <chrono>

namespace engine {

// Holds a windowed run to the frame rate and measures its frames. The first frame is due at once: nothing
// is on screen yet to keep pace with.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = Clock::time_point (*)();
  using SleepUntil = void (*)(Clock::time_point);

  // The clock and the sleep are the real ones but in tests.
  explicit FramePacer(Now now = Clock::now, SleepUntil sleepUntil = RealSleepUntil);

  // Sleeps until the next frame is due and answers the seconds since the last one; the first frame counts as
  // one period.
  double AwaitFrame(double period);

 private:
  static void RealSleepUntil(Clock::time_point time);

  Now now_;
  SleepUntil sleepUntil_;
  bool started_ = false;
  Clock::time_point lastFrame_;
  Clock::time_point deadline_;
};

}  // namespace engine
