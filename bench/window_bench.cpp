#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "bench/dashing_run.h"
#include "bench/hub_screen.h"
#include "engine/core/startup_error.h"
#include "engine/graphics/backend/window.h"
#include "engine/input/sdl_events.h"
#include "tests/support/game_driver.h"

// Frames shown in a real window, as the game shows them: its events polled, painted by the painter that the
// window picks for this machine (SDL_RENDER_DRIVER=opengl brings back SDL's pick) and presented. Needs a
// display: scripts/window_figures.sh runs it under Xvfb. CPU time is the whole process's, so that a
// renderer's own threads count too; "heap" counts every allocation that the frame makes, SDL's, X's and
// OpenGL's too.
namespace {

constexpr double kLongestChoice = 20;  // seconds for OpenGL to answer on a busy machine
constexpr double kSettling = 2;        // seconds for the caches to fill once the window is there

// Opens the window on a launched simulation and steps until its painter is chosen and its caches are warm.
// False, with the benchmark skipped, where there is no display.
bool OpenWindow(benchmark::State& state, test::Simulation& simulation) {
  try {
    simulation.engine().Provide<engine::SdlEvents>();
    const engine::Window& window = simulation.engine().Provide<engine::Window>("Cinder Climb");
    if (!simulation.RunUntil([&window] { return !window.choosing(); }, kLongestChoice)) {
      state.SkipWithError("OpenGL never answered");
      return false;
    }
  } catch (const engine::StartupError& error) {
    state.SkipWithError((std::string(error.what()) + ": run it under a display such as Xvfb").c_str());
    return false;
  }
  return true;
}

void WindowTitleFrame(benchmark::State& state) {
  test::Simulation simulation;
  test::LaunchPastIntro(simulation);
  if (!OpenWindow(state, simulation)) return;
  simulation.Run(kSettling);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) simulation.Step();
}
BENCHMARK(WindowTitleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void WindowHubFrame(benchmark::State& state) {
  test::Simulation simulation;
  bench::OpenHub(simulation);
  if (!OpenWindow(state, simulation)) return;
  simulation.Run(kSettling);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) simulation.Step();
}
BENCHMARK(WindowHubFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The climber is sent on at each landing, so that it dashes most of the run ("dashing": the share of frames).
void WindowRunFrameDashing(benchmark::State& state) {
  test::Simulation simulation;
  bench::DashingRun run(simulation);
  run.WarmUp();
  if (!OpenWindow(state, simulation)) return;
  for (int frame = 0; frame < static_cast<int>(kSettling / test::Simulation::kFrameSeconds); ++frame)
    run.Step();
  int dashingFrames = 0;
  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
      run.Step();
      dashingFrames += run.dashing() ? 1 : 0;
    }
  }
  state.SetLabel("stage " + std::to_string(run.stage()));
  state.counters["dashing"] = static_cast<double>(dashingFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(WindowRunFrameDashing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
