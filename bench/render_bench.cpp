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
      shown.setColor(engine::Color::Hex(0x29d8ff));
      shown.setSortingOrder(i % 5);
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

// Moves the coins and enemies around the view, as the busy part of a frame.
void MoveAroundView(const std::vector<engine::SpriteRenderer*>& moving, engine::Vec2 view, int frame) {
  for (std::size_t i = 0; i < moving.size(); ++i) {
    const float phase = static_cast<float>(frame + 7 * static_cast<int>(i));
    moving[i]->transform().setLocalPosition(
        view + engine::Vec2{std::sin(phase * 0.05f) * 0.7f, std::cos(phase * 0.031f) * 1.3f});
  }
}

// The lava: bands of colour from the bottom edge up.
void DrawLavaBands() {
  engine::DrawList& world = engine::Service<engine::Renderer>().world();
  for (int band = 0; band < kLavaBands; ++band) {
    world.Fill({0, band * 8.0f, engine::kScreenRect.width, 8},
               engine::Color::Hex(0xff3000).WithAlpha(1 - band / float{kLavaBands}));
  }
}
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
        part.setColor(engine::Color::Hex(0xff5a29));
        part.setSortingOrder(10);
        part.setStatic(wallsStatic);
      }
    }
    const auto coin = engine::LoadStrip("Sprites/Demo/coin", 6);
    for (int i = 0; i < kMovingSprites; ++i) {
      auto& shown = Show(coin[i % coin.size()]);
      shown.setSortingOrder(20);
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
    MoveAroundView(moving, camera.transform().position(), frame);
    Step();
    DrawLavaBands();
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

constexpr float kTile = 0.12f;  // world units, as in the maze
constexpr int kHallColumns = 13;
constexpr int kHallRows = 24;
constexpr int kHallWalls = 228;
constexpr int kPooledObjects = 1500;
constexpr int kDots = 60;
constexpr int kEnemies = 8;
constexpr int kBullets = 16;

// The busiest arcade frame: about 1,500 pooled objects alive, of which a hall of 228 walls of four static
// quarters each, dots, enemies, bullets and the player are in view, the lava over them and the HUD on top.
// The rest of the pool waits above and below the screen.
struct HallStage : test::Stage {
  enum Mode { kAtRest, kScrolling, kRepainting, kChangingColour };

  explicit HallStage(Mode way) : mode(way) {
    camera.orthographicSize = engine::View::kDefaultHalfHeight;
    const auto wall = engine::LoadStrip("Sprites/Maze/wall_0", 20);
    const engine::Vec2 corner{-kHallColumns * kTile / 2, -kHallRows * kTile / 2};
    int objects = 0;
    for (int i = 0; objects < kPooledObjects - kDots - kEnemies - kBullets - 1; ++i, ++objects) {
      // Walls fill the cells of the hall but for a few gaps, then stack up beyond the screen.
      const int cell = i < kHallWalls ? i * kHallColumns * kHallRows / kHallWalls : i;
      engine::GameObject& root = engine::NewObject("wall");
      root.transform().setLocalPosition(
          corner + engine::Vec2{(cell % kHallColumns + 0.5f) * kTile, (cell / kHallColumns + 0.5f) * kTile});
      for (int quarter = 0; quarter < 4; ++quarter) {
        engine::GameObject& part = root.AddChild("quarter");
        part.transform().setLocalPosition(
            {(quarter % 2 - 0.5f) * kTile / 2, (0.5f - static_cast<float>(quarter / 2)) * kTile / 2});
        auto& shown = part.AddComponent<engine::SpriteRenderer>(wall[(quarter * 5 + i % 5) % wall.size()]);
        shown.setColor(engine::Color::Hex(0x29d8ff));
        shown.setSortingOrder(10);
        shown.setStatic(true);
        walls.push_back(&shown);
      }
    }
    const auto place = [&](const engine::Sprite& sprite, int order) -> engine::SpriteRenderer& {
      auto& shown = Show(sprite);
      shown.setSortingOrder(order);
      moving.push_back(&shown);
      return shown;
    };
    const auto dot = engine::LoadSprite("Sprites/Maze/dot");
    for (int i = 0; i < kDots; ++i) place(dot, 20).setColor(engine::Color::Hex(0xffe040));
    const auto bat = engine::LoadStrip("Sprites/Maze/bat", 3);
    for (int i = 0; i < kEnemies; ++i) place(bat[static_cast<std::size_t>(i) % bat.size()], 30);
    const auto bullet = engine::LoadSprite("Sprites/Maze/bullet");
    for (int i = 0; i < kBullets; ++i) place(bullet, 30);
    place(engine::LoadStrip("Sprites/Masks/10_Char_idle_", 6)[0], 40);
    for (int i = 0; i < kHudPanels; ++i) {
      auto& panel = AddImage(canvas, "panel", engine::LoadSprite("Sprites/Ui/panel").WithBorder(3),
                             Cell(i, 3, 4, {120, 40}) + engine::Vec2{0, 100}, {36, 8});
      AddText(panel, "text", std::to_string(i * 1234), 4);
    }
    Frame();
  }

  void Frame() {
    ++frame;
    if (mode == kScrolling) camera.transform().setLocalPosition({0, frame * 0.002f});
    if (mode == kRepainting) {
      engine::SpriteRenderer& toggled = *walls[static_cast<std::size_t>(frame) % walls.size()];
      toggled.setEnabled(!toggled.enabled());
    }
    walls[static_cast<std::size_t>(frame) % walls.size()]->setEnabled(frame % 2 == 0);
    if (mode == kChangingColour) {
      // Each wall takes up the new colour every tenth of a second, not all of them in the same frame.
      const engine::Color from = engine::Color::Hex(0x29d8ff);
      const engine::Color colour =
          from + (engine::Color::Hex(0xff5a29) - from) * (static_cast<float>(frame % 120) / 120);
      for (std::size_t i = static_cast<std::size_t>(frame) % 6; i < walls.size(); i += 6)
        walls[i]->setColor(colour);
    }
    MoveAroundView(moving, camera.transform().position(), frame);
    Step();
    DrawLavaBands();
  }

  Mode mode;
  int frame = 0;
  std::vector<engine::SpriteRenderer*> walls;
  std::vector<engine::SpriteRenderer*> moving;
};

// Recording and painting the busiest arcade frame in software at 540 x 960.
void PaintBusiestArcadeFrameInSoftware(benchmark::State& state) {
  HallStage stage(static_cast<HallStage::Mode>(state.range(0)));
  engine::Renderer& renderer = engine::Service<engine::Renderer>();
  engine::Offscreen output;
  output.Paint(renderer.world(), renderer.ui());
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) {
    state.PauseTiming();
    stage.Frame();
    state.ResumeTiming();
    output.Paint(renderer.world(), renderer.ui());
  }
}

// At rest, climbing by under a pixel a frame, with a wall switched on or off every frame, and while the walls
// change colour.
BENCHMARK(PaintBusiestArcadeFrameInSoftware)
    ->ArgName("mode")
    ->DenseRange(HallStage::kAtRest, HallStage::kChangingColour)
    ->Unit(benchmark::kMillisecond);

}  // namespace
