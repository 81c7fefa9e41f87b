#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "bench/allocation_counter.h"
#include "data/data_manager.h"
#include "data/levels/tile_families.h"
#include "gameplay/game_objects_pool.h"
#include "tests/scenarios/run_player.h"
#include "tests/support/game_driver.h"
#include "tests/support/recording_plugin_manager.h"

namespace {

using game::DataManager;
using game::LevelTileType;
using game::SDirection;

// Hazards and moving parts would end or steer the endless dashing.
bool Disturbs(LevelTileType tile) {
  using T = LevelTileType;
  return tile == T::Spikes || tile == T::MSpikes || tile == T::Fish || game::IsPlatform(tile) ||
         game::IsRotor(tile) || game::IsBat(tile) || game::IsCannon(tile) || game::SnakeEnterNumber(tile) ||
         game::MonkeysCount(tile) || game::LightBallPair(tile);
}

// The largest story stage that the climber can dash about in for ever.
int LargestQuietStage() {
  const DataManager& data = *DataManager::Instance();
  int best = -1;
  for (int stage = 0; stage < data.stagesCount(); ++stage) {
    const game::StageInfo& info = data.StageInfo(stage);
    if (info.lavaSpeed == 0 || std::any_of(info.tiles.begin(), info.tiles.end(), Disturbs)) continue;
    if (best < 0 || info.tiles.size() > data.StageInfo(best).tiles.size()) best = stage;
  }
  return best;
}

// A frame of a story run, the whole game on the headless engine: the climber dashes from wall to wall
// through the stage (rays, contacts, pickups), with the colours, camera, lava and heads-up display going.
// Each landing sends it on in the next free direction and pulls the lava back, so the run never ends.
void StoryRunFrame(benchmark::State& state) {
  test::Simulation simulation;
  test::RecordingPluginManager::Install();
  test::RunPlayer run(simulation);
  test::LaunchPastIntro(simulation);
  const int stage = LargestQuietStage();
  if (stage < 0) return state.SkipWithError("no stage to dash about in");
  run.StartStage(stage);
  game::GameController& driver = *test::RunPlayer::driver();
  game::PlayerController& player = test::RunPlayer::player();
  driver.ActivateLava(true);

  constexpr std::array kTurns{SDirection::Up,   SDirection::Left,  SDirection::Up,   SDirection::Right,
                              SDirection::Down, SDirection::Right, SDirection::Down, SDirection::Left};
  std::size_t turn = 0;
  auto keepDashing = [&] {
    if (!player.Stopped()) return;
    driver.InvertLava();
    for (std::size_t tries = 0; tries < kTurns.size() && player.Stopped(); ++tries) {
      player.ProcessSwipe(kTurns[turn++ % kTurns.size()]);
    }
  };
  for (int frame = 0; frame < 6000; ++frame) {  // warms the pool, the caches and the picture lists
    keepDashing();
    simulation.Step();
  }

  int dashingFrames = 0;
  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
      keepDashing();
      simulation.Step();
      dashingFrames += player.Moving() ? 1 : 0;
    }
  }
  if (test::RunPlayer::dead()) state.SkipWithError("the climber died");
  state.SetLabel("stage " + std::to_string(stage));
  state.counters["dashing"] = static_cast<double>(dashingFrames) / static_cast<double>(state.iterations());
  state.counters["dots"] = DataManager::Instance()->stageDotsCollected();
  state.counters["objects"] = static_cast<double>(game::GameObjectsPool::Instance()->outsideCount());
}
BENCHMARK(StoryRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
