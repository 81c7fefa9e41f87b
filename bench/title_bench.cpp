#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"
#include "tests/support/game_driver.h"

namespace {

// Everything but the pixels: input, clouds, flip-books, labels, music and the draw list.
void TitleFrame(benchmark::State& state) {
  test::Simulation simulation;
  test::LaunchPastIntro(simulation);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) simulation.Step();
}
BENCHMARK(TitleFrame)->Unit(benchmark::kMicrosecond);

// The busiest two seconds: the mask and the music are fading.
void TitleFrameWhileFading(benchmark::State& state) {
  test::Simulation simulation;
  test::LaunchToTitle(simulation);
  simulation.Run(3.2);
  engine::Service<engine::Time>().setTimeScale(0);  // the tweens keep running and never end
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) simulation.Step();
}
BENCHMARK(TitleFrameWhileFading)->Unit(benchmark::kMicrosecond);

void TitleFrameDrawnInSoftware(benchmark::State& state) {
  test::Simulation simulation;
  test::LaunchPastIntro(simulation);
  engine::Offscreen screen;
  auto& renderer = engine::Service<engine::Renderer>();
  for (auto _ : state) {
    simulation.Step();
    screen.Paint(renderer.world(), renderer.ui());
  }
}
BENCHMARK(TitleFrameDrawnInSoftware)->Unit(benchmark::kMillisecond);

// The work from launch to the title; its waits take no time on the virtual clock.
void LaunchToTitle(benchmark::State& state) {
  for (auto _ : state) {
    test::Simulation simulation;
    test::LaunchToTitle(simulation);
  }
}
BENCHMARK(LaunchToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
