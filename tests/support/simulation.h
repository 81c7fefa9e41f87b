#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/math/vec2.h"
#include "tests/support/fake_web_client.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace test {

// The whole engine, headless, on a virtual clock, with the player's data in a temporary folder. It starts
// with no scene; positions are screen pixels, origin bottom left.
class Simulation {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  static constexpr double kStartUtcSeconds = 1'700'000'000;

  // A release build on an English device, whatever this machine is.
  static engine::Config DefaultConfig();

  // The random source has a fixed seed, the device clock follows the virtual clock, and the web is a fake.
  explicit Simulation(engine::Config config = DefaultConfig());

  engine::Engine& engine() { return *engine_; }
  // Changes take effect with the next Relaunch.
  engine::Config& config() { return config_; }

  // Ends the application and starts it again on the same data folder.
  void Relaunch();

  // The device clock runs on across relaunches.
  void SetDeviceClock(double utcSeconds);
  void AdvanceDeviceClock(double seconds) { launchUtcSeconds_ += seconds; }

  // This launch's fake; there is none after RelaunchWithRealWeb.
  FakeWebClient& web();
  void RelaunchWithRealWeb();
  // What the game asked the browser to show.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

  void Step(int frames = 1, double frameSeconds = kFrameSeconds);
  void Run(double seconds);
  // Steps until the condition holds; false when it still does not after so many seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

  // Each steps the frames that its gesture takes.
  void Tap(engine::Vec2 position);
  // Taps the middle of a UI object, and so whatever lies on top there.
  void Tap(const engine::GameObject& uiObject) { Tap(ScreenCenter(uiObject)); }
  void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 4);
  void PressBackKey();

  // Where the middle of a UI object's rectangle is. Throws for an object under no canvas.
  static engine::Vec2 ScreenCenter(const engine::GameObject& uiObject);
  // The last frame that was stepped.
  test::Screenshot Screenshot() const;

 private:
  TempDir folder_;
  engine::Config config_;
  double launchUtcSeconds_ = kStartUtcSeconds;
  std::vector<std::string> openedUrls_;
  std::optional<engine::Engine> engine_;
};

}  // namespace test
