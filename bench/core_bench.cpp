/*
 * Measures the engine's own bookkeeping under large counts: idle components, waiting routines,
 * objects moved between parents or destroyed, and owners that stop their routines or delayed
 * calls. Each benchmark makes its own engine and fills it before timing. Where a pass uses up its
 * objects or calls, the refill happens with the timer paused. The order variants show whether the
 * cost depends on which end of the child list the work starts from.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// Its routine never ends by itself, so a frame's cost depends on the wait alone. The same type
// also serves as the owner in StopManyOwners.
struct Waiter : engine::Component {
  engine::Routine WaitOverAndOver(double seconds) {
    for (;;) co_await engine::WaitForSeconds(seconds);
  }
};

// One frame runs before the counter is made, so the work of the first frame is in neither the time
// nor the allocations. The counter reports when it is destroyed, after the loop.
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
// A wait of 0 seconds is meant to resume all 10,000 routines each frame, against none in the next
// variant.
BENCHMARK_CAPTURE(FrameWithRoutines, AllResumed, 0.0)->Unit(benchmark::kMicrosecond);
// 1e9 seconds is more than 31 years, or 60 billion steps of 1/60 s, so no routine wakes while this
// runs.
BENCHMARK_CAPTURE(FrameWithRoutines, AllAsleep, 1e9)->Unit(benchmark::kMicrosecond);

constexpr int kPooled = 6'000;
constexpr int kOwners = 4'000;

enum class Order { OldestFirst, NewestFirst };

// Returns a copy of the list, because the callers reparent or destroy these objects while they
// walk it, which changes the parent's own list.
std::vector<engine::GameObject*> Children(const engine::Transform& parent, Order order) {
  std::vector<engine::GameObject*> children;
  for (const engine::Transform* child : parent.children()) children.push_back(&child->gameObject());
  if (order == Order::NewestFirst) std::reverse(children.begin(), children.end());
  return children;
}

// What a pool does when a level ends: every live object goes back under the pool's root.
void GiveBackObjects(benchmark::State& state, Order order) {
  engine::Engine engine;
  engine::GameObject& level = engine::NewObject("level");
  engine::GameObject& pool = engine::NewObject("pool");
  for (int i = 0; i < kPooled; ++i) level.AddChild("wall");
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<engine::GameObject*> live = Children(level.transform(), order);
    state.ResumeTiming();
    for (engine::GameObject* object : live) object->transform().SetParent(&pool.transform(), false);
    state.PauseTiming();
    // Moves everything back untimed, so each pass starts with all 6,000 objects under the level.
    for (engine::GameObject* object : Children(pool.transform(), Order::OldestFirst))
      object->transform().SetParent(&level.transform(), false);
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(GiveBackObjects, OldestFirst, Order::OldestFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GiveBackObjects, NewestFirst, Order::NewestFirst)->Unit(benchmark::kMicrosecond);

// Destroyed objects go at the end of the frame.
void DestroyObjects(benchmark::State& state, Order order) {
  engine::Engine engine;
  engine::GameObject& level = engine::NewObject("level");
  engine.Step(kFrameSeconds);
  for (auto _ : state) {
    state.PauseTiming();
    // The previous pass destroyed its objects, so a new set is made each time, outside the timing.
    for (int i = 0; i < kPooled; ++i) level.AddChild("wall");
    const std::vector<engine::GameObject*> doomed = Children(level.transform(), order);
    state.ResumeTiming();
    for (engine::GameObject* object : doomed) engine::Destroy(*object);
    // Part of the timed work: Destroy alone would leave out the removal itself, which waits for
    // the end of the frame.
    engine.Step(kFrameSeconds);
  }
}
BENCHMARK_CAPTURE(DestroyObjects, OldestFirst, Order::OldestFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DestroyObjects, NewestFirst, Order::NewestFirst)->Unit(benchmark::kMicrosecond);

// Many owners stop their routines or delayed calls in one frame, as when a level's objects are given back.
enum class Stopped { Routines, DelayedCalls };

// Each pass gives every one of the 4,000 owners one routine or one delayed call, as the variant
// says, and times just the stopping. The owners are kept from pass to pass.
void StopManyOwners(benchmark::State& state, Stopped stopped) {
  engine::Engine engine;
  std::vector<Waiter*> owners;
  for (int i = 0; i < kOwners; ++i) owners.push_back(&engine::NewObject("waiter").AddComponent<Waiter>());
  for (auto _ : state) {
    state.PauseTiming();
    for (Waiter* owner : owners) {
      // The long wait keeps the routine or call pending, so there is still something to stop when
      // the timed part begins.
      if (stopped == Stopped::Routines) owner->StartCoroutine(owner->WaitOverAndOver(1e9));
      if (stopped == Stopped::DelayedCalls) owner->Invoke([] {}, 1e9);
    }
    state.ResumeTiming();
    for (Waiter* owner : owners) {
      if (stopped == Stopped::Routines) owner->StopAllCoroutines();
      if (stopped == Stopped::DelayedCalls) owner->CancelInvoke();
    }
    state.PauseTiming();
    // Untimed, and needed between passes, or ended entries would pile up and slow the later ones.
    engine.Step(kFrameSeconds);  // sweeps what ended
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(StopManyOwners, Routines, Stopped::Routines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StopManyOwners, DelayedCalls, Stopped::DelayedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
