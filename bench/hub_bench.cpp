/*
 * Times one frame of the opened hub, first as a bare simulation step and then with its picture
 * painted off screen as well.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/hub_screen.h"
#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"

namespace {

using bench::OpenHub;

void HubFrame(benchmark::State& state) {
  test::Simulation simulation;
  OpenHub(simulation);
  // Created once the hub is open, just ahead of the timed loop.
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
