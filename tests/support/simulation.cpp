#include "tests/support/simulation.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/math/lerp.h"
#include "engine/runtime.h"

namespace test {
namespace {

constexpr int kFinger = 0;

int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Simulation::kFrameSeconds));
}

}  // namespace

Simulation::Simulation(engine::Config config) : config_(std::move(config)) {
  config_.headless = true;
  if (config_.dataDir.empty()) config_.dataDir = folder_.path() / "data";
  Relaunch();
}

void Simulation::Relaunch() {
  engine::ProvideServices(engine_.emplace(), config_);
}

void Simulation::Step(int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) engine_->Step(frameSeconds);
}

void Simulation::Run(double seconds) {
  Step(FramesIn(seconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    Step();
  }
  return true;
}

void Simulation::Tap(engine::Vec2 position) {
  Swipe(position, position, 0);
}

void Simulation::Swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
  engine::Input& input = engine::Service<engine::Input>();
  input.FingerDown(kFinger, from);
  Step();
  for (int frame = 1; frame <= frames; ++frame) {
    input.FingerMove(kFinger, engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  input.FingerUp(kFinger);
  Step();
}

void Simulation::PressBackKey() {
  engine::Service<engine::Input>().PressBackKey();
  Step();
}

}  // namespace test
