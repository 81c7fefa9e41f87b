#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/allocation_counter.h"
#include "data/data_manager.h"
#include "data/time_manager.h"
#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/game_driver.h"

namespace {

using game::DataManager;

// The hub at rest on its story map, with the energy counter counting down.
void OpenHub(test::Simulation& simulation) {
  test::LaunchToTitle(simulation);
  DataManager& data = *DataManager::Instance();
  data.setTutorialStage(game::TutorialStage::Complete);
  if (!simulation.RunUntil([] { return game::TimeManager::Instance()->IsReady(); }))
    throw std::runtime_error("no clock");
  data.setEnergyCount(2);
  game::GameStateController::instance->setGameState(game::GameState::GameOver);
  simulation.Run(3);
}

void HubFrame(benchmark::State& state) {
  test::Simulation simulation;
  OpenHub(simulation);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) simulation.Step();
}
BENCHMARK(HubFrame)->Unit(benchmark::kMicrosecond);

void HubFrameDrawnInSoftware(benchmark::State& state) {
  test::Simulation simulation;
  OpenHub(simulation);
  engine::Offscreen screen;
  auto& renderer = engine::Service<engine::Renderer>();
  for (auto _ : state) {
    simulation.Step();
    screen.Paint(renderer.world(), renderer.ui());
  }
}
BENCHMARK(HubFrameDrawnInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
