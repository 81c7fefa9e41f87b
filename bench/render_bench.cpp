#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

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

constexpr int kTileColumns = 30;
constexpr int kTileRows = 50;
constexpr int kMovingSprites = 50;
constexpr int kLavaBands = 24;
constexpr int kHudPanels = 12;

// An arcade frame: 1,500 tinted walls of four quarters each, all in view and marked static, 50 coins that
// move every frame, the lava as plain geometry over the world, and a HUD.
struct ArcadeStage : test::Stage {
  ArcadeStage(bool scrolls, bool wallsStatic) : scrolling(scrolls) {
    camera.orthographicSize = engine::View::kDefaultHalfHeight;
    const engine::Sprite tile = engine::LoadSprite("Sprites/Demo/tile");
    const engine::Vec2 spacing = engine::Vec2{1.6f / kTileColumns, 2.8f / kTileRows};
    for (int i = 0; i < kTileColumns * kTileRows; ++i) {
      engine::GameObject& wall = engine::NewObject("wall");
      wall.transform().setLocalPosition(Cell(i, kTileColumns, kTileRows, {1.6f, 2.8f}));
      wall.transform().setLocalScale({spacing.x / tile.size().x, spacing.y / tile.size().y});
      for (int quarter = 0; quarter < 4; ++quarter) {
        const engine::Vec2 corner{static_cast<float>(quarter % 2 * 6), static_cast<float>(quarter / 2 * 6)};
        auto& part = wall.AddComponent<engine::SpriteRenderer>(
            tile.WithRect({corner.x, corner.y, 6, 6}).WithPivot(engine::Vec2{1, 1} - corner / 6));
        part.color = engine::Color::Hex(0xff5a29);
        part.sortingOrder = 10;
        part.isStatic = wallsStatic;
      }
    }
    const auto coin = engine::LoadStrip("Sprites/Demo/coin", 6);
    for (int i = 0; i < kMovingSprites; ++i) {
      auto& shown = Show(coin[i % coin.size()]);
      shown.sortingOrder = 20;
      moving.push_back(&shown);
    }
    for (int i = 0; i < kHudPanels; ++i) {
      auto& panel = AddImage(canvas, "panel", engine::LoadSprite("Sprites/Ui/panel").WithBorder(3),
                             Cell(i, 3, 4, {120, 40}) + engine::Vec2{0, 100}, {36, 8});
      AddText(panel, "text", std::to_string(i * 1234), 4);
    }
    Frame();
  }

  void Frame() {
    ++frame;
    if (scrolling) camera.transform().setLocalPosition({0, frame * 0.002f});
    const engine::Vec2 view = camera.transform().position();
    for (std::size_t i = 0; i < moving.size(); ++i) {
      const float phase = static_cast<float>(frame + 7 * i);
      moving[i]->transform().setLocalPosition(
          view + engine::Vec2{std::sin(phase * 0.05f) * 0.7f, std::cos(phase * 0.031f) * 1.3f});
    }
    Step();
    // The lava: bands of colour from the bottom edge up.
    engine::DrawList& world = engine::Service<engine::Renderer>().world();
    for (int band = 0; band < kLavaBands; ++band) {
      world.Fill({0, band * 8.0f, engine::kScreenRect.width, 8},
                 engine::Color::Hex(0xff3000).WithAlpha(1 - band / float{kLavaBands}));
    }
  }

  bool scrolling;
  int frame = 0;
  std::vector<engine::SpriteRenderer*> moving;
};

// The range's first argument scrolls the camera, the second marks the walls static.
void PaintArcadeFrameInSoftware(benchmark::State& state) {
  ArcadeStage stage(state.range(0) != 0, state.range(1) != 0);
  engine::Renderer& renderer = engine::Service<engine::Renderer>();
  engine::Offscreen output;
  for (auto _ : state) {
    state.PauseTiming();
    stage.Frame();
    state.ResumeTiming();
    output.Paint(renderer.world(), renderer.ui());
  }
}

// At rest, as while the walls stand still on screen, and climbing by under a pixel a frame; with the walls
// painted anew each frame and kept.
BENCHMARK(PaintArcadeFrameInSoftware)
    ->ArgNames({"scrolling", "static"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
