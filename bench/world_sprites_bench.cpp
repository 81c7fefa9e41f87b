#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/graphics/sprites.h"
#include "tests/support/stage.h"

namespace {

constexpr float kTile = 0.12f;  // world units, as in the maze
constexpr int kColumns = 13;
constexpr int kDotEvery = 3;  // of the objects, the others being walls
constexpr float kScrollPerFrame = 0.01f;
constexpr float kScrollSpan = 6;  // world units: the lowest rows, which every size has

// So many idle world objects in rows of 13 up from the bottom of the screen, as a maze lays them out: walls
// of four quarter sprites each on objects of their own, and dots. Nothing but the engine runs, so a frame is
// what the recording of the world costs.
struct Maze : test::Stage {
  Maze(int objects, bool drawn, bool scrolls) : scrolling(scrolls) {
    camera.orthographicSize = engine::View::kDefaultHalfHeight;
    const auto wall = engine::LoadStrip("Sprites/Maze/wall_0", 20);
    const engine::Sprite dot = engine::LoadSprite("Sprites/Maze/dot");
    for (int i = 0; i < objects; ++i) {
      engine::GameObject& root = engine::NewObject("object");
      root.transform().setLocalPosition(engine::Vec2{i % kColumns + 0.5f, i / kColumns + 0.5f} * kTile);
      if (i % kDotEvery == 0) {
        shown.push_back(&root.AddComponent<engine::SpriteRenderer>(dot));
        continue;
      }
      for (int quarter = 0; quarter < 4; ++quarter) {
        engine::GameObject& part = root.AddChild("quarter");
        part.transform().setLocalPosition(
            {(quarter % 2 - 0.5f) * kTile / 2, (0.5f - static_cast<float>(quarter / 2)) * kTile / 2});
        shown.push_back(
            &part.AddComponent<engine::SpriteRenderer>(wall[static_cast<std::size_t>(quarter * 5 + i % 5)]));
      }
    }
    if (!drawn) {
      for (engine::SpriteRenderer* one : shown) one->setEnabled(false);
    }
    Frame();
  }

  void Frame() {
    const float travelled = std::fmod(static_cast<float>(frame++) * kScrollPerFrame, 2 * kScrollSpan);
    const float climbed = scrolling ? std::min(travelled, 2 * kScrollSpan - travelled) : 0;
    camera.transform().setLocalPosition({kColumns * kTile / 2, engine::View::kDefaultHalfHeight + climbed});
    Step();
  }

  bool scrolling;
  int frame = 0;
  std::vector<engine::SpriteRenderer*> shown;
};

// The range's arguments: the objects, whether they are drawn, whether the camera scrolls. The cost per
// object stays the same whatever their number when a frame's work follows what is seen and what changed.
void FrameOfIdleWorldSprites(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  Maze maze(objects, state.range(1) != 0, state.range(2) != 0);
  for (int i = 0; i < 10; ++i) maze.Frame();
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) maze.Frame();
  state.counters["per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfIdleWorldSprites)
    ->ArgNames({"objects", "drawn", "scrolling"})
    ->ArgsProduct({benchmark::CreateRange(1 << 10, 1 << 15, 2), {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
