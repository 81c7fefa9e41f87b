#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "data/data_manager.h"
#include "data/levels/tile_families.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/level_templates.h"
#include "gameplay/objects/light_ball_controller.h"
#include "gameplay/objects/m_spikes_controller.h"
#include "gameplay/objects/m_spikes_trigger_controller.h"
#include "gameplay/run_context.h"
#include "tests/support/recording_plugin_manager.h"
#include "tests/support/simulation.h"

namespace {

using game::DataManager;
using game::LevelTileType;

constexpr double kPhysicsStep = 0.02;

bool Moves(LevelTileType tile) {
  using T = LevelTileType;
  return game::IsBat(tile) || game::IsCannon(tile) || game::IsPlatform(tile) || game::IsRotor(tile) ||
         game::IsTeeth(tile) || tile == T::Fish || tile == T::MSpikes;
}

// The story stage with the most tiles that move, fire or strike.
int BusiestStage(int& movers) {
  auto& dm = *DataManager::Instance();
  int busiest = 0;
  movers = -1;
  for (int stage = 0; stage < dm.stagesCount(); ++stage) {
    int count = 0;
    for (const LevelTileType tile : dm.StageInfo(stage).tiles) count += Moves(tile) ? 1 : 0;
    if (count > movers) {
      movers = count;
      busiest = stage;
    }
  }
  return busiest;
}

// One frame of the busiest story stage, every enemy awake: the lava rising for the volleys, every pop-up
// spike out, every light ball released and chasing, the player standing at the stage's foot.
void BusiestStoryFrame(benchmark::State& state) {
  test::Simulation simulation;
  test::RecordingPluginManager::Install();
  auto& dm = *DataManager::Instance();
  dm.LoadGameStagesAndSections();
  game::PreloadWorldObjects();
  engine::GameObject& layer = engine::NewObject("game layer");
  auto& run = layer.AddComponent<game::RunContext>();
  auto& loader = layer.AddComponent<game::LevelLoader>();
  engine::GameObject& player = engine::NewObject("player");
  player.setTag("Player");
  run.player = player;
  run.SetColorSet(0);
  game::SetLevelTemplates(loader);

  int movers = 0;
  const int stage = BusiestStage(movers);
  const game::StageInfo& info = dm.StageInfo(stage);
  dm.setActiveStage(stage);
  loader.InitWithSectionOffset(0, 0);
  game::SectionSettings settings;
  settings.tiles = info.tiles;
  settings.width = static_cast<std::uint8_t>(info.width);
  settings.height = static_cast<std::uint8_t>(info.height);
  settings.wallsIndex = 2;
  loader.AddTiles(settings);
  while (loader.queuedCount() > 0) simulation.Step();

  run.lavaActive = true;
  for (engine::Transform* child : loader.transform().children()) {
    if (auto* ball = child->gameObject().GetComponent<game::LightBallController>()) {
      ball->ActivateWithFirstCheckPoint(child->position() + engine::Vec2{0, 1});
    }
    if (auto* wall = child->gameObject().GetComponent<game::MSpikesController>()) {
      for (const auto& side : wall->spikeTriggers) {
        auto* trigger = side ? side->GetComponent<game::MSpikesTriggerController>() : nullptr;
        if (trigger && side->activeSelf()) trigger->ActivateMSpikes();
      }
    }
  }
  // A few volleys and turns first, so that bullets are in flight and the pool has what it hands out.
  simulation.Run(10);

  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) simulation.Step(1, kPhysicsStep);
  }
  state.SetLabel("stage " + std::to_string(stage));
  state.counters["moving_tiles"] = movers;
  state.counters["live_objects"] = static_cast<double>(game::GameObjectsPool::Instance()->outsideCount());
}
BENCHMARK(BusiestStoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
