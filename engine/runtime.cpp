#include "engine/runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/input/sdl_events.h"
#include "engine/physics/physics.h"
#include "engine/ui/fonts.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Holds a windowed run to the frame rate and measures its frames.
class FramePacer {
 public:
  // Sleeps until the next frame is due and answers the seconds since the last one.
  double AwaitFrame(double period) {
    // Counted from the last deadline, so that oversleeping does not add up; a late frame starts anew.
    deadline_ =
        std::max(deadline_ + std::chrono::duration_cast<Clock::duration>(Seconds(period)), Clock::now());
    std::this_thread::sleep_until(deadline_);
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(lastFrame_, now)).count();
  }

 private:
  Clock::time_point lastFrame_ = Clock::now();
  Clock::time_point deadline_ = lastFrame_;
};

}  // namespace

void ProvideServices(Engine& engine, const Config& config) {
  if (!config.headless) engine.Provide<SdlEvents>();
  engine.Provide<Physics>();
  engine.Provide<Resources>();
  engine.Provide<Fonts>(Service<Resources>());
  engine.Provide<Audio>(Service<Resources>(), Service<Time>(), /*silent=*/config.headless);
}

void RunLoop(Engine& engine, const Config& config, std::optional<double> seconds) {
  const Time& time = Service<Time>();
  FramePacer pacer;
  while (!engine.quitting() && !(seconds && Time::Reached(time.unscaledTime(), *seconds))) {
    const double period = 1.0 / time.targetFrameRate();
    engine.Step(config.headless ? period : pacer.AwaitFrame(period));
  }
}

}  // namespace engine
