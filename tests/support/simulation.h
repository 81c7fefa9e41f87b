#pragma once

#include <functional>
#include <optional>

#include "engine/config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/math/vec2.h"
#include "tests/support/temp_dir.h"

namespace test {

// The whole engine, headless, on a virtual clock, with the player's data in a temporary folder. It starts
// with no scene; positions are screen pixels, origin bottom left.
class Simulation {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Simulation(engine::Config config = {});

  engine::Engine& engine() { return *engine_; }
  // Changes take effect with the next Relaunch.
  engine::Config& config() { return config_; }

  // Ends the application and starts it again on the same data folder.
  void Relaunch();

  void Step(int frames = 1, double frameSeconds = kFrameSeconds);
  void Run(double seconds);
  // Steps until the condition holds; false when it still does not after so many seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

  // Each steps the frames that its gesture takes.
  void Tap(engine::Vec2 position);
  void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 4);
  void PressBackKey();

 private:
  TempDir folder_;
  engine::Config config_;
  std::optional<engine::Engine> engine_;
};

}  // namespace test
