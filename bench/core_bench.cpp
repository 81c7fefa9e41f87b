#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

constexpr int kCount = 10'000;
constexpr double kFrameSeconds = 1.0 / 60;

// Overrides the hooks, or the engine would not call them at all.
struct Idle : engine::Component {
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

struct Waiter : engine::Component {
  engine::Routine WaitOverAndOver(double seconds) {
    for (;;) co_await engine::WaitForSeconds(seconds);
  }
};

void StepFrames(benchmark::State& state, engine::Engine& engine) {
  engine.Step(kFrameSeconds);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) engine.Step(kFrameSeconds);
}

void FrameWithIdleComponents(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < kCount; ++i) engine::NewObject("idle").AddComponent<Idle>();
  StepFrames(state, engine);
}
BENCHMARK(FrameWithIdleComponents)->Unit(benchmark::kMicrosecond);

void FrameWithRoutines(benchmark::State& state, double waitSeconds) {
  engine::Engine engine;
  for (int i = 0; i < kCount; ++i) {
    Waiter& waiter = engine::NewObject("waiter").AddComponent<Waiter>();
    waiter.StartCoroutine(waiter.WaitOverAndOver(waitSeconds));
  }
  StepFrames(state, engine);
}
BENCHMARK_CAPTURE(FrameWithRoutines, AllResumed, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithRoutines, AllAsleep, 1e9)->Unit(benchmark::kMicrosecond);

}  // namespace
