#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <vector>

#include "bench/allocation_counter.h"
#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/snake_line.h"
#include "tests/scenarios/run_player.h"
#include "tests/support/game_driver.h"
#include "tests/support/recording_plugin_manager.h"

namespace {

using game::DataManager;
using game::GameController;

constexpr double kFrame = 0.02;
constexpr float kBelowTop = 2;
constexpr int kClimbSteps = 2000;
constexpr float kZoneClimb = 8;  // past the cull distance of 6

// An arcade run standing at the top of its shaft, so that each step may queue the next section.
struct ArcadeRun {
  test::Simulation simulation;
  test::RunPlayer run{simulation};
  GameController* driver = nullptr;
  std::vector<game::SnakeLine> snakeLines;

  bool Start() {
    test::RecordingPluginManager::Install();
    test::LaunchPastIntro(simulation);
    DataManager::Instance()->setTutorialStage(game::TutorialStage::Complete);
    run.StartStage(-1);
    driver = test::RunPlayer::driver();
    if (!driver || driver->stageIndex() >= 0) return false;
    // Lifted through the maze, the player would land on spikes and monkeys: it touches nothing.
    if (auto* body = test::RunPlayer::player().GetComponent<engine::Collider>()) body->setEnabled(false);
    return true;
  }

  // A climb past the cull distance, so that what the zone before left below goes back to the pool: the
  // player is lifted to just below the top each time the builder is done.
  void Climb(float height) {
    game::LevelLoader& loader = *driver->levelLoader();
    engine::Transform& body = test::RunPlayer::player().transform();
    const float to = body.localPosition().y + height;
    for (int step = 0; step < kClimbSteps && body.localPosition().y < to; ++step) {
      if (loader.queuedCount() == 0) {
        body.setLocalPosition({body.localPosition().x, loader.sectionOffset().y - kBelowTop});
      }
      simulation.Step(1, kFrame);
    }
  }

  // Lines along the two lowest rows of walls near the player, made once: the snake copies them.
  void PrepareSnakeLines() {
    snakeLines.clear();
    const float below = test::RunPlayer::player().position().y;
    for (engine::GameObject* wall : engine::FindObjectsWithTag("wall")) {
      if (snakeLines.size() == 2) break;
      if (!wall->GetComponent<game::WallController>() || wall->transform().position().y > below) continue;
      const engine::Vec2 direction{snakeLines.empty() ? 1.0f : -1.0f, 0};
      snakeLines.emplace_back(engine::Handle<engine::GameObject>(*wall), std::vector<int>{0, 1, 1, 0, 1},
                              direction);
    }
  }

  // One zone of play: the zone changes, monkeys come, a snake crawls its lines, the player lands and the
  // bricks close the zone below, then the climb goes on.
  void PlayZone() {
    driver->ChangeZone();
    driver->AddMonkeys(0, 0);
    driver->AddSnakes(std::span<const game::SnakeLine>(snakeLines));
    simulation.Step(50, kFrame);
    driver->PlayerLandedWithDirection({0, 1});
    simulation.Step(50, kFrame);
    driver->RemoveMonkeys();
    Climb(kZoneClimb);
  }
};

void ArcadeZoneChange(benchmark::State& state) {
  ArcadeRun arcade;
  if (!arcade.Start()) return state.SkipWithError("no arcade run");
  arcade.Climb(kZoneClimb);
  arcade.PrepareSnakeLines();
  if (arcade.snakeLines.empty()) return state.SkipWithError("no wall for a snake");
  for (int zone = 0; zone < 30; ++zone) arcade.PlayZone();  // warms the pool, the buffers and the caches

  // Walls the pool holds, out and free: a new peak of one wall style makes more, and those allocate.
  const auto walls = [&] {
    std::size_t count = 0;
    for (const auto& style : arcade.driver->levelLoader()->wallTemplate) {
      if (style) count += game::GameObjectsPool::Instance()->freeCount(*style);
    }
    return count;
  };
  const std::size_t wallsBefore = walls();
  const std::size_t outsideBefore = game::GameObjectsPool::Instance()->outsideCount();
  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) arcade.PlayZone();
  }
  const double made = static_cast<double>(walls() + game::GameObjectsPool::Instance()->outsideCount()) -
                      static_cast<double>(wallsBefore + outsideBefore);
  state.counters["poolGrowth"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
  if (test::RunPlayer::dead()) state.SkipWithError("the player died");
  state.counters["zone"] = arcade.driver->currentZone();
  state.counters["objects"] = static_cast<double>(game::GameObjectsPool::Instance()->outsideCount());
}
BENCHMARK(ArcadeZoneChange)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
