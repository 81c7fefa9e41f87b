#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "engine/graphics/backend/offscreen.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/builders.h"
#include "tests/support/stage.h"

namespace {

constexpr int kSpriteColumns = 40;
constexpr int kSpriteRows = 50;
constexpr int kPanelColumns = 10;
constexpr int kPanelRows = 20;

// The middle of a cell when the size is divided among columns and rows.
engine::Vec2 Cell(int index, int columns, int rows, engine::Vec2 size) {
  return engine::Vec2{(index % columns + 0.5f) / columns - 0.5f, (index / columns + 0.5f) / rows - 0.5f} *
         size;
}

// 2,000 tinted tile-sized sprites and 200 nine-slice panels with a text each, all in view.
struct BusyStage : test::Stage {
  BusyStage() {
    camera.orthographicSize = engine::View::kDefaultHalfHeight;
    const auto coin = engine::LoadStrip("Sprites/Demo/coin", 6);
    for (int i = 0; i < kSpriteColumns * kSpriteRows; ++i) {
      auto& shown = Show(i % 2 ? engine::LoadSprite("Sprites/Demo/tile") : coin[i / 2 % coin.size()],
                         Cell(i, kSpriteColumns, kSpriteRows, {1.5f, 2.7f}));
      shown.color = engine::Color::Hex(0x29d8ff);
      shown.sortingOrder = i % 5;
    }
    for (int i = 0; i < kPanelColumns * kPanelRows; ++i) {
      auto& panel = AddImage(canvas, "panel", engine::LoadSprite("Sprites/Ui/panel").WithBorder(3),
                             Cell(i, kPanelColumns, kPanelRows, {158, 280}), {15, 12});
      AddText(panel, "text", "关 " + std::to_string(i), 4);
    }
    Step();
  }
};

// A whole frame up to the finished draw lists: culling, sorting and walking the UI.
void SubmitFrame(benchmark::State& state) {
  BusyStage stage;
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) stage.Step();
}
BENCHMARK(SubmitFrame)->Unit(benchmark::kMillisecond);

void SubmitAndPaintInSoftware(benchmark::State& state) {
  BusyStage stage;
  engine::Renderer& renderer = engine::Service<engine::Renderer>();
  engine::Offscreen output;
  for (auto _ : state) {
    stage.Step();
    output.Paint(renderer.world(), renderer.ui());
  }
}
BENCHMARK(SubmitAndPaintInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
