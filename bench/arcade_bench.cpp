#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/services/random.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/bat_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/dot_controller.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/scenarios/pool_census.h"
#include "tests/scenarios/run_player.h"
#include "tests/support/game_driver.h"
#include "tests/support/recording_plugin_manager.h"

namespace {

using game::DataManager;
using test::RunPlayer;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kSeed = 5;
constexpr std::size_t kObjectsOut = 1500;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Times the recording inside a frame: the UI's layout, the draw lists and whatever OnAfterRender adds come
// between the last LateUpdate and the last OnAfterRender. Enabled anew before each frame, it is the last.
class RecordingClock : public engine::Component {
 public:
  double seconds() const { return seconds_; }

 private:
  void LateUpdate() override { start_ = Clock::now(); }
  void OnAfterRender() override { seconds_ = Seconds(Clock::now() - start_); }

  Clock::time_point start_;
  double seconds_ = 0;
};

// One frame of the whole game, and apart from it the recording that the frame ends with: the frame less the
// recording is the game's and the physics' work.
struct FrameTimes {
  double frame = 0;
  double submit = 0;
  std::size_t allocations = 0;  // in the frame itself
  double game() const { return std::max(frame - submit, 0.0); }
};

// The clock is made anew when a scene took it away.
FrameTimes TimedFrame(test::Simulation& simulation, engine::Handle<RecordingClock>& clock) {
  if (!clock) clock = engine::NewObject("recording clock").AddComponent<RecordingClock>();
  clock->setEnabled(false);
  clock->setEnabled(true);
  FrameTimes times;
  const std::size_t before = bench::AllocationsSoFar();
  const auto start = Clock::now();
  simulation.Step();
  times.frame = Seconds(Clock::now() - start);
  times.allocations = bench::AllocationsSoFar() - before;
  times.submit = clock->seconds();
  return times;
}

game::GameController& Driver() {
  return *RunPlayer::driver();
}

engine::Transform& Layer() {
  return Driver().transform();
}

engine::Vec2 CameraAt() {
  return engine::Camera::main()->transform().position();
}

// The player's surroundings made as busy as an arcade run gets: Magnet on with dots around the climber to
// pull, bats over the shaft and cannons firing across it, a monkey group throwing rocks and a snake.
class Crowd {
 public:
  void Keep() {
    const float tile = DataManager::tileSize;
    game::GameController& driver = Driver();
    if (!driver.IsPowerupActive(game::Powerup::Magnet))
      driver.ActivatePowerup(game::Powerup::Magnet, true, 0);
    const engine::Vec2 player = RunPlayer::player().position();
    const engine::GameObject& dot = engine::Template(&game::BuildDotTemplate);
    for (auto& held : dots_) {
      if (held && !game::WorldObjects::Removed(*held)) continue;
      const float k = static_cast<float>(&held - dots_.data());
      held = game::WorldObjects::Take(dot, &Layer(), player + engine::Vec2{(k - 10) * 0.2f, 2} * tile);
    }
    const engine::Vec2 camera = CameraAt() - Layer().position();
    for (auto& bat : bats_) {
      if (bat && !game::WorldObjects::Removed(*bat)) continue;
      const float k = static_cast<float>(&bat - bats_.data());
      bat = game::WorldObjects::Take(engine::Template(&game::BuildBatTemplate), &Layer(),
                                     camera + engine::Vec2{-4 + 3 * k, 6} * tile);
    }
    for (auto& cannon : cannons_) {
      if (cannon && !game::WorldObjects::Removed(*cannon)) continue;
      const float k = static_cast<float>(&cannon - cannons_.data());
      cannon = game::WorldObjects::Take(engine::Template(&game::BuildCannonTemplate), &Layer(),
                                        camera + engine::Vec2{-6, -4 + 3 * k} * tile);
    }
    if (--monkeysIn_ <= 0) {  // a group comes, throws and leaves within a few seconds
      driver.AddMonkeys(3, camera.x);
      monkeysIn_ = 6 * 60;
    }
    if (!snake_ || snake_->removed()) AddSnake();
  }

 private:
  // Along the row of walls nearest above the camera, openings every other tile.
  void AddSnake() {
    const float tile = DataManager::tileSize;
    auto& physics = engine::Service<engine::Physics>();
    const auto hit = physics.Raycast(CameraAt() + engine::Vec2{-6 * tile, 4 * tile}, {1, 0}, 12 * tile, 512);
    if (!hit) return;
    std::vector<int> gaps;
    for (int k = 0; k < 10; ++k) gaps.push_back(k % 2);
    std::vector<game::SnakeLine> lines;
    lines.emplace_back(hit->collider->gameObject(), gaps, engine::Vec2{1, 0});
    snake_ = game::SnakeController::Add(std::move(lines));
  }

  std::array<engine::GameObject*, 20> dots_{};
  std::array<engine::GameObject*, 3> bats_{};
  std::array<engine::GameObject*, 2> cannons_{};
  game::SnakeController* snake_ = nullptr;
  int monkeysIn_ = 0;
};

// A seeded arcade run past its second zone change, only run bonus zones enabled, a bonus door's section
// built above the climber and the climber standing beside its door.
struct ArcadeRun {
  ArcadeRun() {
    test::RecordingPluginManager::Install();
    test::LaunchPastIntro(simulation);
    census.Look();  // right after the start-up's pre-fill
    game::Keys::zoneBonusesSectionsCount.Set("30 0");
    DataManager::Instance()->setPlayerType(game::PlayerType::Buyer);
    engine::Service<engine::Random>().Seed(kSeed);
    run.StartStage(-1);
    game::GameController& driver = Driver();
    driver.ChangeZone();
    driver.ChangeZone();
    game::LevelLoader& loader = *driver.levelLoader();
    while (loader.queuedCount() > 0) simulation.Step();
    driver.AddGameSection(game::SectionIndex(game::SectionType::BonusEnter, 0));
    while (loader.queuedCount() > 0) simulation.Step();
    // About 1,500 objects out with the door's hall: more of the zone's sections above it (those far below
    // the climber leave the run).
    auto& pool = *game::GameObjectsPool::Instance();
    for (int i = 0; i < 12 && pool.outsideCount() < kObjectsOut; ++i) {
      driver.AddGameSection(driver.GetRandomSectionIndexOfType(game::SectionType::Hard, 0, 0.3f, false));
      while (loader.queuedCount() > 0) simulation.Step();
    }
    for (engine::GameObject* found : engine::FindObjectsWithTag("bonusDoor")) door = found;
    if (!door) return;
    // Beside the door, inside the shaft, facing it.
    const float tile = DataManager::tileSize;
    const engine::Vec2 at = door->transform().position() - Layer().position();
    towardDoor = at.x > 0 ? game::SDirection::Right : game::SDirection::Left;
    game::PlayerController& player = RunPlayer::player();
    player.transform().SetParent(&Layer(), false);
    player.transform().setLocalPosition(at - game::DirectionVector(towardDoor) * tile);
    driver.ActivateLava(true);
    simulation.Run(0.5);
  }

  test::Simulation simulation;
  RunPlayer run{simulation};
  test::PoolCensus census;
  engine::Handle<RecordingClock> clock;
  engine::GameObject* door = nullptr;
  game::SDirection towardDoor = game::SDirection::None;
};

// Keeps the climber dashing from side to side, shielded, the lava rising.
void KeepDashing() {
  game::PlayerController& player = RunPlayer::player();
  if (!player.shieldActive()) player.SetShieldActive(true);
  if (!Driver().lavaActive()) Driver().ActivateLava(true);
  static bool right = true;
  if (player.Stopped()) {
    right = !right;
    player.ProcessSwipe(right ? game::SDirection::Right : game::SDirection::Left);
  }
}

std::string ShortTemplates(const test::PoolCensus& census) {
  std::string text;
  for (const auto& [name, count] : census.Short()) {
    text += " " + name + " " + std::to_string(count.peakOut) + "/" + std::to_string(count.prefill);
  }
  return text.empty() ? " none" : text;
}

// The entry into a run bonus zone, frame by frame: past the second zone change the climber dashes through
// a bonus door along its 228-wall hall while the bonus zone's first sections are built beside the shaft,
// the lava rising, Magnet pulling 20 dots, bats, bullets, monkeys with their rocks and a snake about. Each
// iteration is one frame of the entry; the manual time is the game's and the physics' work.
void BonusZoneEntry(benchmark::State& state) {
  ArcadeRun arcade;
  if (!arcade.door) return state.SkipWithError("no bonus door was built");
  Crowd crowd;
  crowd.Keep();
  arcade.simulation.Run(0.5);
  crowd.Keep();
  RunPlayer::player().ProcessSwipe(arcade.towardDoor);
  double longest = 0;
  double submit = 0;
  double game = 0;
  std::size_t allocations = 0;
  std::size_t mostLive = 0;
  for (auto _ : state) {
    const FrameTimes times = TimedFrame(arcade.simulation, arcade.clock);
    longest = std::max(longest, times.frame);
    submit += times.submit;
    game += times.game();
    allocations += times.allocations;
    mostLive = std::max(mostLive, game::GameObjectsPool::Instance()->outsideCount());
    state.SetIterationTime(times.game());
  }
  arcade.census.Look();
  const auto n = static_cast<double>(state.iterations());
  state.counters["bonus_zone"] = Driver().BonusZoneActive();
  state.counters["zone"] = Driver().currentZone();
  state.counters["game_physics_ms"] = game / n * 1000;
  state.counters["submit_ms"] = submit / n * 1000;
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["live_objects"] = static_cast<double>(mostLive);
  state.SetLabel("past the pre-fill:" + ShortTemplates(arcade.census));
}
BENCHMARK(BonusZoneEntry)->UseManualTime()->Iterations(150)->Unit(benchmark::kMicrosecond);

// The same crowd once the pool is warm: frames in the run bonus zone, the climber dashing from side to side,
// the lava rising, Magnet, dots, bats, bullets, monkeys, rocks and a snake kept up between frames. The
// manual time is the game's and the physics' work; submit_ms the recording (the UI laid out, the draw lists
// and what OnAfterRender adds).
void BusiestArcadeFrame(benchmark::State& state) {
  ArcadeRun arcade;
  if (!arcade.door) return state.SkipWithError("no bonus door was built");
  Crowd crowd;
  crowd.Keep();
  RunPlayer::player().ProcessSwipe(arcade.towardDoor);
  for (int frame = 0; frame < 300; ++frame) {  // the entry, and the pool warmed by the crowd
    crowd.Keep();
    KeepDashing();
    arcade.simulation.Step();
  }
  double submit = 0;
  int dashing = 0;
  int deaths = 0;
  std::size_t allocations = 0;
  std::size_t reviveAllocations = 0;
  int reviveFrames = 0;
  std::size_t mostLive = 0;
  for (auto _ : state) {
    if (RunPlayer::dead()) {
      ++deaths;
      reviveFrames = 3 * 60;
      Driver().SaveGame();  // as the revive dialog does
      if (!arcade.simulation.RunUntil([] { return !RunPlayer::dead(); }, 5))
        return state.SkipWithError("no revive");
    }
    crowd.Keep();
    KeepDashing();
    const FrameTimes times = TimedFrame(arcade.simulation, arcade.clock);
    state.SetIterationTime(times.game());
    submit += times.submit;
    // The revive dialog is a screen built in the seconds after a death, not play: its allocations are
    // counted apart.
    (--reviveFrames > 0 ? reviveAllocations : allocations) += times.allocations;
    mostLive = std::max(mostLive, game::GameObjectsPool::Instance()->outsideCount());
    dashing += RunPlayer::player().Moving() ? 1 : 0;
  }
  arcade.census.Look();
  const auto n = static_cast<double>(state.iterations());
  state.counters["bonus_zone"] = Driver().BonusZoneActive();
  state.counters["zone"] = Driver().currentZone();
  state.counters["submit_ms"] = submit / n * 1000;
  state.counters["dashing"] = dashing / n;
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["live_objects"] = static_cast<double>(mostLive);
  state.counters["revives"] = deaths;
  state.counters["revive_allocations"] = static_cast<double>(reviveAllocations);
  state.SetLabel("past the pre-fill:" + ShortTemplates(arcade.census));
}
BENCHMARK(BusiestArcadeFrame)->UseManualTime()->Iterations(900)->Unit(benchmark::kMicrosecond);

}  // namespace
