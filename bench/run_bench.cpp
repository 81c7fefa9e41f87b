#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "bench/dashing_run.h"
#include "data/data_manager.h"
#include "gameplay/game_objects_pool.h"
#include "tests/scenarios/run_player.h"

namespace {

// A frame of a story run, the whole game on the headless engine, dashing from wall to wall for ever.
void StoryRunFrame(benchmark::State& state) {
  test::Simulation simulation;
  bench::DashingRun run(simulation);
  run.WarmUp();

  int dashingFrames = 0;
  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
      run.Step();
      dashingFrames += run.dashing() ? 1 : 0;
    }
  }
  if (test::RunPlayer::dead()) state.SkipWithError("the climber died");
  state.SetLabel("stage " + std::to_string(run.stage()));
  state.counters["dashing"] = static_cast<double>(dashingFrames) / static_cast<double>(state.iterations());
  state.counters["dots"] = game::DataManager::Instance()->stageDotsCollected();
  state.counters["objects"] = static_cast<double>(game::GameObjectsPool::Instance()->outsideCount());
}
BENCHMARK(StoryRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
