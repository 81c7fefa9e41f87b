/*
 * Times physics steps and ray casts over box colliders laid out in a grid. A maze of fixed walls
 * serves three benchmarks: movers shifted before each step, movers left alone, and rays cast from
 * open cells. The last benchmark builds a denser field of its own and runs with and without a
 * layer table. Every setup ends its building with one physics step, so the first step after all
 * the colliders are added stays out of the timing.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"

namespace {

using engine::Vec2;

constexpr float kTile = 0.12f;
constexpr int kColumns = 13;
constexpr int kTiles = 6000;
constexpr int kMovers = 60;
constexpr int kRays = 1000;
constexpr int kWallLayer = 9;

// A shaft with closed sides and two tiles in five filled between them.
class Maze {
 public:
  Maze() {
    // Cells are numbered row by row, 13 to a row: cell 30 is column 4 of row 2, at (0.48, 0.24).
    // The loop counts walls placed, not cells visited, so the shaft grows until it holds 6,000
    // walls.
    for (int cell = 0, placed = 0; placed < kTiles; ++cell) {
      const int column = cell % kColumns;
      const Vec2 position = Vec2{static_cast<float>(column), static_cast<float>(cell / kColumns)} * kTile;
      // The sides are tested first and so draw no random number; an inner cell is filled on
      // remainders 0 and 1.
      if (column == 0 || column == kColumns - 1 || random_() % 5 < 2) {
        Place(position).gameObject().setLayer(kWallLayer);
        ++placed;
      } else {
        openCells_.push_back(position);
      }
    }
    for (int i = 0; i < kMovers; ++i) {
      // Movers start in open cells and are not put on the wall layer. Two may draw the same cell.
      engine::Collider& mover = Place(OpenCell());
      mover.setMoving(true);
      movers_.push_back(&mover.transform());
    }
    physics_.StepPhysics();
  }

  engine::Physics& physics() { return physics_; }
  // Shares the generator with the layout, so the order of calls decides which cells come out. It
  // needs at least one open cell, or the remainder would divide by zero.
  Vec2 OpenCell() { return openCells_[random_() % openCells_.size()]; }

  // Across the shaft at the player's dash speed, through whatever is in the way.
  void MoveMovers() {
    for (engine::Transform* mover : movers_) {
      const Vec2 position = mover->localPosition();
      // Wraps at 12 * 0.12 = 1.44: a mover at 1.40 goes to 1.50 and comes back in at about 0.06,
      // in the same row.
      mover->setLocalPosition({std::fmod(position.x + 0.1f, (kColumns - 1) * kTile), position.y});
    }
  }

 private:
  static engine::Collider& Place(Vec2 position) {
    engine::GameObject& object = engine::NewObject("tile");
    object.transform().setLocalPosition(position);
    return object.AddComponent<engine::BoxCollider>(Vec2{kTile, kTile});
  }

  // Declared first because physics_ is obtained from it, and so destroyed last. The fixed seed
  // below gives the same maze on every run.
  engine::Engine engine_;
  engine::Physics& physics_ = engine_.Provide<engine::Physics>();
  std::mt19937 random_{1};
  std::vector<Vec2> openCells_;
  std::vector<engine::Transform*> movers_;
};

void StepWithEveryMoverMoving(benchmark::State& state) {
  Maze maze;
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    maze.MoveMovers();
    maze.physics().StepPhysics();
  }
}
BENCHMARK(StepWithEveryMoverMoving)->Unit(benchmark::kMicrosecond);

void StepWithMoversAtRest(benchmark::State& state) {
  Maze maze;
  for (auto _ : state) maze.physics().StepPhysics();
}
BENCHMARK(StepWithMoversAtRest)->Unit(benchmark::kMicrosecond);

void ThousandRays(benchmark::State& state) {
  constexpr Vec2 kDirections[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  Maze maze;
  std::vector<Vec2> origins(kRays);
  for (Vec2& origin : origins) origin = maze.OpenCell();
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    for (std::size_t i = 0; i < origins.size(); ++i) {
      // The mask holds only the wall layer, and 0.5 reaches just over four tiles of 0.12.
      benchmark::DoNotOptimize(maze.physics().Raycast(origins[i], kDirections[i % 4], 0.5f, 1 << kWallLayer));
    }
  }
}
BENCHMARK(ThousandRays)->Unit(benchmark::kMicrosecond);

// Falling rocks packed over a field of dots: without a layer table every rock meets every dot it passes and
// every rock beside it.
constexpr int kPackedMovers = 960;
constexpr int kPackedColumns = 32;
constexpr int kPickupLayer = 0;
constexpr int kPlayerLayer = 8;
constexpr int kMissileLayer = 11;

void StepWithPackedMovers(benchmark::State& state) {
  engine::Engine engine;
  engine::Physics& physics = engine.Provide<engine::Physics>();
  const bool filtered = state.range(0) != 0;
  if (filtered) {
    for (int layer = 0; layer < engine::GameObject::kLayerCount; ++layer)
      physics.SetLayerContacts(layer, 1u << kPlayerLayer);
    // Must follow the loop, which also gives this layer the narrow mask.
    physics.SetLayerContacts(kPlayerLayer, engine::kAllLayers);
  }
  const auto place = [](Vec2 position, float edge, int layer) -> engine::Collider& {
    engine::GameObject& object = engine::NewObject("tile");
    object.setLayer(layer);
    object.transform().setLocalPosition(position);
    return object.AddComponent<engine::BoxCollider>(Vec2{edge, edge});
  };
  constexpr int kRows = kPackedMovers / kPackedColumns;
  // 960 / 32 makes 30 rows of movers, so the dots fill 60 rows, 1,920 in all.
  for (int row = 0; row < kRows * 2; ++row) {
    for (int column = 0; column < kPackedColumns; ++column)
      place(Vec2{static_cast<float>(column), static_cast<float>(row)} * kTile, kTile * 0.5f, kPickupLayer);
  }
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < kPackedMovers; ++i) {
    const Vec2 cell{static_cast<float>(i % kPackedColumns), static_cast<float>(i / kPackedColumns)};
    // A spacing of 0.108 under an edge of 0.12 makes neighbouring movers overlap from the start.
    engine::Collider& mover = place(cell * kTile * 0.9f, kTile, kMissileLayer);
    mover.setMoving(true);
    movers.push_back(&mover.transform());
  }
  physics.StepPhysics();
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    for (engine::Transform* mover : movers) {
      const Vec2 position = mover->localPosition();
      // Wraps at 30 * 0.12 * 2 = 7.2, the height of the field of dots.
      mover->setLocalPosition({position.x, std::fmod(position.y + 0.01f, kRows * kTile * 2)});
    }
    physics.StepPhysics();
  }
}
BENCHMARK(StepWithPackedMovers)->ArgName("filtered")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
