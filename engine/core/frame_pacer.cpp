#include "engine/core/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

using Seconds = std::chrono::duration<double>;

FramePacer::FramePacer(Now now, SleepUntil sleepUntil) : now_(now), sleepUntil_(sleepUntil) {}

void FramePacer::RealSleepUntil(Clock::time_point time) {
  std::this_thread::sleep_until(time);
}

double FramePacer::AwaitFrame(double period) {
  const auto step = std::chrono::duration_cast<Clock::duration>(Seconds(period));
  if (!started_) {
    started_ = true;
    lastFrame_ = deadline_ = now_();
    return period;
  }
  // Counted from the last deadline, so that oversleeping does not add up; a late frame starts anew.
  deadline_ = std::max(deadline_ + step, now_());
  sleepUntil_(deadline_);
  const Clock::time_point now = now_();
  return Seconds(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace engine
