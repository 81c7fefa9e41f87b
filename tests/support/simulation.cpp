/*
 * Drives a headless engine frame by frame. The constructor points the config at a virtual clock, a
 * fake web and a list of opened links, then Relaunch builds the engine from it; gestures and waits
 * end up in Step. The device clock is a stored offset plus the engine's time since launch, so the
 * offset has to move when a relaunch starts that time anew.
 */
#include "tests/support/simulation.h"

#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/math/lerp.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "tests/support/crash_points.h"

namespace test {
namespace {

constexpr int kFinger = 0;
constexpr std::uint32_t kRandomSeed = 1;

double SecondsSinceLaunch() {
  return engine::Service<engine::Time>().unscaledTime();
}

int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Simulation::kFrameSeconds));
}

}  // namespace

engine::Config Simulation::DefaultConfig() {
  engine::Config config;
  config.application.debugBuild = false;
  config.application.systemLanguage = "english";
  return config;
}

Simulation::Simulation(engine::Config config) : config_(std::move(config)) {
  WatchStoreFiles();
  config_.headless = true;
  if (config_.dataDir.empty()) config_.dataDir = folder_.path() / "data";
  config_.randomSeed = config_.randomSeed.value_or(kRandomSeed);
  // The callbacks hold this, so a Simulation has to stay at the address where it was built.
  config_.deviceClock = [this] { return launchUtcSeconds_ + SecondsSinceLaunch(); };
  config_.provideWebClient = [](engine::Engine& engine) {
    engine.Provide<engine::WebClient, FakeWebClient>();
  };
  config_.application.browser = [this](const std::string& url) {
    openedUrls_.push_back(url);
    return true;
  };
  Relaunch();
}

void Simulation::Relaunch() {
  // Read before emplace destroys the old engine and its time. After 90 seconds of play the offset
  // grows by 90; without that the device clock would jump back.
  if (engine_) launchUtcSeconds_ += SecondsSinceLaunch();
  engine::ProvideServices(engine_.emplace(), config_);
}

void Simulation::SetDeviceClock(double utcSeconds) {
  launchUtcSeconds_ = utcSeconds - SecondsSinceLaunch();
}

FakeWebClient& Simulation::web() {
  // Throws std::bad_cast when the service is not the fake.
  return dynamic_cast<FakeWebClient&>(engine::Service<engine::WebClient>());
}

void Simulation::RelaunchWithRealWeb() {
  config_.provideWebClient = nullptr;
  Relaunch();
}

void Simulation::Step(int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) engine_->Step(frameSeconds);
}

void Simulation::Run(double seconds) {
  Step(FramesIn(seconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is checked before the first step and again after the last, so a limit of 0
  // checks once without stepping.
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
  // With no frames, as for a tap, the loop and its division are skipped; with 4 the finger stops
  // at 1/4, 1/2, 3/4 and the end.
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

engine::Vec2 Simulation::ScreenCenter(const engine::GameObject& uiObject) {
  const auto* box = uiObject.GetComponent<engine::RectTransform>();
  return engine::Canvas::ToScreen(uiObject.transform())
      .value()
      .MapPoint(box ? box->rect().center() : engine::Vec2{});
}

Screenshot Simulation::Screenshot() const {
  return test::Screenshot(engine::Service<engine::Renderer>().Screenshot());
}

}  // namespace test
