/*
 * Builds one still view of a maze from the same stage data and level loader that a run uses. The
 * data manager is loaded and given its active stage first, because the colours, the tiles and the
 * wall style are read from it. The tiles then go into the loader, and the camera is placed last,
 * from where they ended up.
 */
#include "app/maze_preview.h"

#include "data/data_manager.h"
#include "engine/graphics/camera.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/level_templates.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/run_context.h"

namespace game {
namespace {

// 1.6 units across, as in a run, whatever the window's shape.
float CameraHalfHeight() {
  // With an aspect of 0.5 this gives 1.6, so the half width is 0.8.
  return 0.8f / engine::Camera::aspect();
}
constexpr int kArcadeOpeningSections = 3;
constexpr int kArcadeEasySections = 4;

SectionSettings SettingsOf(TilesView tiles, int width, int wallsIndex) {
  SectionSettings settings;
  settings.tiles = tiles;
  settings.width = static_cast<std::uint8_t>(width);
  // Rows follow from the tile count: 130 tiles at width 13 make 10. The width must not be zero,
  // and the result has to fit in 8 bits.
  settings.height = static_cast<std::uint8_t>(tiles.size() / static_cast<std::size_t>(width));
  settings.wallsIndex = static_cast<std::int16_t>(wallsIndex);
  return settings;
}

}  // namespace

void BuildMazePreview(engine::GameObject& root, int stage) {
  DataManager& dm = *DataManager::Instance();
  dm.LoadGameStagesAndSections();
  dm.setActiveStage(stage);
  const bool story = stage >= 0;

  engine::GameObject& layer = root.AddChild("game layer");
  auto& run = layer.AddComponent<RunContext>();
  run.player = root.AddChild("player");
  run.coinChance = 0.3f;
  auto& loader = layer.AddComponent<LevelLoader>();
  SetLevelTemplates(loader);

  engine::Vec2 look;
  if (story) {
    run.ResetActiveColorPair(dm.activeStage());
    run.JumpColorsToActive();
    const StageInfo& info = dm.StageInfo(dm.activeStage());
    loader.InitWithSectionOffset(0, 0);
    // The wall style changes every ten stages and then wraps: stage 37 gives 3 before the
    // remainder.
    loader.AddTiles(SettingsOf(info.tiles, info.width, dm.activeStage() / 10 % kWallStyles));
    // From the bottom of the stage up, across its middle.
    const engine::Vec2 origin = loader.sectionOffset() - engine::Vec2{0, DataManager::tileSize * info.height};
    // The middle column: for 13 tiles, 6 tiles right of the origin. The view's lower edge lies one
    // tile below the origin.
    look = origin + engine::Vec2{DataManager::tileSize * (info.width - 1) / 2,
                                 CameraHalfHeight() - DataManager::tileSize};
  } else {
    run.SetColorSet(0);
    // Thirteen columns from -6 end at 6, which centres the shaft on the camera's x of 0.
    loader.InitWithSectionOffset(-6, -24);
    for (int i = 0; i < kArcadeOpeningSections; ++i) {
      loader.AddTiles(SettingsOf(dm.SectionInfo(SectionIndex(SectionType::Begin, 0)), 13, 0));
    }
    for (int i = 0; i < kArcadeEasySections; ++i) {
      loader.AddTiles(SettingsOf(dm.SectionInfo(SectionIndex(SectionType::Easy, i)), 13, 0));
    }
    look = {0, CameraHalfHeight() - 1.2f};  // the player's start a little below the middle
  }

  engine::GameObject& camera = root.AddChild("camera");
  camera.transform().setPosition(look);
  camera.AddComponent<engine::Camera>().orthographicSize = CameraHalfHeight();
}

}  // namespace game
