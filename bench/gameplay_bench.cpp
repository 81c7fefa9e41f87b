#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/allocation_counter.h"
#include "data/data_manager.h"
#include "engine/graphics/camera.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/level_templates.h"
#include "gameplay/objects/dot_controller.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/run_context.h"
#include "tests/support/recording_plugin_manager.h"
#include "tests/support/simulation.h"

namespace {

using game::DataManager;
using game::GameObjectsPool;

constexpr int kLiveObjects = 1500;

// A game layer with the run's context and the builder, the level files read and the pool filled as at
// start-up.
struct Maze {
  Maze() {
    test::RecordingPluginManager::Install();
    DataManager::Instance()->LoadGameStagesAndSections();
    game::PreloadWorldObjects();
    engine::GameObject& layer = engine::NewObject("game layer");
    run = layer.AddComponent<game::RunContext>();
    loader = layer.AddComponent<game::LevelLoader>();
    player = engine::NewObject("player");
    run->player = player;
    run->SetColorSet(0);
    // Every coin stays a coin: with a chance, a build that draws more coins than any before takes new ones.
    run->coinChance = 1;
    game::SetLevelTemplates(*loader);
  }

  struct Frames {
    int count = 0;
    double longestSeconds = 0;
  };

  // Builds one section, timing each frame, and gives everything back.
  Frames Build(const game::SectionSettings& settings, int stage) {
    DataManager::Instance()->setActiveStage(stage);
    loader->InitWithSectionOffset(0, 0);
    Frames frames;
    auto start = std::chrono::steady_clock::now();
    loader->AddTiles(settings);  // the copy is made at once, in the frame that queues it
    do {
      simulation.Step();
      const auto end = std::chrono::steady_clock::now();
      frames.longestSeconds =
          std::max(frames.longestSeconds, std::chrono::duration<double>(end - start).count());
      ++frames.count;
      start = end;
    } while (loader->queuedCount() > 0);
    return frames;
  }

  test::Simulation simulation;
  engine::Handle<game::RunContext> run;
  engine::Handle<game::LevelLoader> loader;
  engine::Handle<engine::GameObject> player;
};

game::SectionSettings Settings(game::TilesView tiles, int width, bool story) {
  game::SectionSettings settings;
  settings.tiles = tiles;
  settings.width = static_cast<std::uint8_t>(width);
  settings.height = static_cast<std::uint8_t>(tiles.size() / static_cast<std::size_t>(width));
  settings.wallsIndex = story ? 2 : 1;
  return settings;
}

void Measure(benchmark::State& state, Maze& maze, const game::SectionSettings& settings, int stage) {
  maze.Build(settings, stage);  // warms the pool and the working arrays
  GameObjectsPool::Instance()->ReturnAllObjects();
  // Each build's longest frame; the median leaves out the machine's own hiccups.
  std::vector<double> longest;
  longest.reserve(1 << 20);
  int frames = 0;
  std::size_t objects = 0;
  {
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
      const Maze::Frames built = maze.Build(settings, stage);
      frames = built.count;
      if (longest.size() < longest.capacity()) longest.push_back(built.longestSeconds);
      objects = GameObjectsPool::Instance()->outsideCount();
      state.PauseTiming();
      GameObjectsPool::Instance()->ReturnAllObjects();
      state.ResumeTiming();
    }
  }
  std::sort(longest.begin(), longest.end());
  state.counters["frames"] = frames;
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["longest_frame_ms"] = longest.empty() ? 0 : longest[longest.size() / 2] * 1000;
  state.counters["worst_frame_ms"] = longest.empty() ? 0 : longest.back() * 1000;
}

// The busiest arcade section of the library.
void BuildArcadeSection(benchmark::State& state) {
  Maze maze;
  auto& dm = *DataManager::Instance();
  game::TilesView busiest;
  for (int type = 0; type < static_cast<int>(game::SectionType::Count); ++type) {
    for (int index = 0; index < dm.SectionsCountOfType(type); ++index) {
      const game::TilesView tiles = dm.SectionInfo(game::SectionIndex(type, index));
      if (tiles.size() > busiest.size()) busiest = tiles;
    }
  }
  Measure(state, maze, Settings(busiest, 13, false), -1);
}
BENCHMARK(BuildArcadeSection)->Unit(benchmark::kMillisecond);

// The largest story stage.
void BuildLargeStoryStage(benchmark::State& state) {
  Maze maze;
  auto& dm = *DataManager::Instance();
  int largest = 0;
  for (int stage = 1; stage < dm.stagesCount(); ++stage) {
    if (dm.StageInfo(stage).tiles.size() > dm.StageInfo(largest).tiles.size()) largest = stage;
  }
  const game::StageInfo& info = dm.StageInfo(largest);
  state.SetLabel("stage " + std::to_string(largest) + ", " + std::to_string(info.width) + " x " +
                 std::to_string(info.height));
  Measure(state, maze, Settings(info.tiles, info.width, true), largest);
}
BENCHMARK(BuildLargeStoryStage)->Unit(benchmark::kMillisecond);

// So many live walls and dots under the builder, a row of 13 cells after another up from the middle of the
// screen.
void TakeLiveObjects(Maze& maze, int count = kLiveObjects) {
  auto& pool = *GameObjectsPool::Instance();
  const engine::GameObject& wall = game::WallTemplate(0);
  const engine::GameObject& dot = engine::Template(&game::BuildDotTemplate);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = pool.GetGameObjectFromPool(i % 3 == 0 ? dot : wall);
    object.transform().SetParent(&maze.loader->transform(), false);
    object.transform().setLocalPosition(engine::Vec2{static_cast<float>(i % 13), static_cast<float>(i / 13)} *
                                        0.12f);
    object.GetComponent<game::GameSuperObject>()->Reset();
  }
}

// Switches off every picture of the live objects.
void HideLiveObjects(Maze& maze) {
  for (engine::Transform* child : maze.loader->transform().children()) {
    if (auto* wall = child->gameObject().GetComponent<game::WallController>()) wall->SetQuartersShown(false);
    if (auto* dot = child->gameObject().GetComponent<game::DotController>()) dot->sr->setEnabled(false);
  }
}

void GiveBackLiveObjects(benchmark::State& state) {
  Maze maze;
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    state.PauseTiming();
    TakeLiveObjects(maze);
    state.ResumeTiming();
    GameObjectsPool::Instance()->ReturnAllObjects();
  }
}
BENCHMARK(GiveBackLiveObjects)->Unit(benchmark::kMicrosecond);

// One by one, the oldest first: the order that costs most when the lists are searched.
void GiveBackLiveObjectsOldestFirst(benchmark::State& state) {
  Maze maze;
  std::vector<game::GameSuperObject*> live;
  for (auto _ : state) {
    state.PauseTiming();
    TakeLiveObjects(maze);
    live.clear();
    for (engine::Transform* child : maze.loader->transform().children()) {
      live.push_back(child->gameObject().GetComponent<game::GameSuperObject>());
    }
    state.ResumeTiming();
    for (game::GameSuperObject* object : live) object->RemoveWithEffect(false);
  }
}
BENCHMARK(GiveBackLiveObjectsOldestFirst)->Unit(benchmark::kMicrosecond);

// A frame of the engine with 1,500 idle world objects whose frame and step hooks run.
void FrameOfLiveObjects(benchmark::State& state) {
  Maze maze;
  TakeLiveObjects(maze);
  maze.simulation.Step(10);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) maze.simulation.Step();
}
BENCHMARK(FrameOfLiveObjects)->Unit(benchmark::kMicrosecond);

// The same frame with every picture switched off: what the world objects' own hooks cost.
void FrameOfLiveObjectsUndrawn(benchmark::State& state) {
  Maze maze;
  TakeLiveObjects(maze);
  HideLiveObjects(maze);
  maze.simulation.Step(10);
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) maze.simulation.Step();
}
BENCHMARK(FrameOfLiveObjectsUndrawn)->Unit(benchmark::kMicrosecond);

// The camera climbs and falls back over the lowest rows, which every size has, by a few pixels a frame.
constexpr float kMazeMiddle = 0.72f;
constexpr float kScrollPerFrame = 0.01f;
constexpr float kScrollSpan = 6;

float ScrolledHeight(int frame) {
  const float travelled = std::fmod(static_cast<float>(frame) * kScrollPerFrame, 2 * kScrollSpan);
  return engine::View::kDefaultHalfHeight + std::min(travelled, 2 * kScrollSpan - travelled);
}

// A frame of the engine with so many idle world objects (the range's first argument), drawn or not (the
// second), under a camera that stands or scrolls (the third). The cost per object stays the same whatever
// their number when the frame's work follows what is seen and what changed.
void FrameOfManyLiveObjects(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  Maze maze;
  engine::Camera& camera = engine::NewObject("camera").AddComponent<engine::Camera>();
  TakeLiveObjects(maze, count);
  if (state.range(1) == 0) HideLiveObjects(maze);
  const bool scrolling = state.range(2) != 0;
  int frame = 0;
  camera.transform().setLocalPosition({kMazeMiddle, ScrolledHeight(frame)});
  const auto step = [&] {
    if (scrolling) camera.transform().setLocalPosition({kMazeMiddle, ScrolledHeight(++frame)});
    maze.simulation.Step();
  };
  for (int i = 0; i < 10; ++i) step();
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) step();
  state.counters["per_object"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfManyLiveObjects)
    ->ArgNames({"objects", "drawn", "scrolling"})
    ->ArgsProduct({benchmark::CreateRange(1 << 10, 1 << 15, 2), {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The same frame with nothing in the maze, to tell the objects' share from the engine's.
void FrameOfEmptyMaze(benchmark::State& state) {
  Maze maze;
  maze.simulation.Step(10);
  for (auto _ : state) maze.simulation.Step();
}
BENCHMARK(FrameOfEmptyMaze)->Unit(benchmark::kMicrosecond);

// The start-up pre-fill: every world object of the first runs made ahead of time.
void PreloadAtStartUp(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      test::Simulation simulation;
      test::RecordingPluginManager::Install();
      state.ResumeTiming();
      game::PreloadWorldObjects();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(PreloadAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
