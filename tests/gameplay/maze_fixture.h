#pragma once

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/game_super_object.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/level_templates.h"
#include "gameplay/run_context.h"
#include "tests/support/matchers.h"
#include "tests/support/recording_plugin_manager.h"
#include "tests/support/simulation.h"

namespace game {

// A game layer with the run's context and the level builder, a player, and the real level files.
class MazeFixture : public testing::Test {
 protected:
  MazeFixture() {
    test::RecordingPluginManager::Install();
    DataManager::Instance()->LoadGameStagesAndSections();
    engine::GameObject& layer = engine::NewObject("game layer");
    run = layer.AddComponent<RunContext>();
    loader = layer.AddComponent<LevelLoader>();
    player = engine::NewObject("player");
    player->setTag("Player");
    run->player = player;
    run->SetColorSet(0);
    SetLevelTemplates(*loader);
  }

  static DataManager& dm() { return *DataManager::Instance(); }
  static GameObjectsPool& pool() { return *GameObjectsPool::Instance(); }

  // Starts the builder for an arcade run (stage -1) or a story stage.
  void Init(int stage, int offsetX = 0, int offsetY = 0) {
    dm().setActiveStage(stage);
    loader->InitWithSectionOffset(offsetX, offsetY);
  }

  // Queues the section and steps until it is built; answers the frames that took.
  int Build(const SectionSettings& settings) {
    loader->AddTiles(settings);
    int frames = 0;
    while (loader->queuedCount() > 0 && frames < 100) {
      sim.Step();
      ++frames;
    }
    return frames;
  }

  static SectionSettings Settings(const Tiles& tiles, int width, std::int16_t wallsIndex = 0) {
    SectionSettings settings;
    settings.tiles = tiles;
    settings.width = static_cast<std::uint8_t>(width);
    settings.height = static_cast<std::uint8_t>(tiles.size() / static_cast<std::size_t>(width));
    settings.wallsIndex = wallsIndex;
    return settings;
  }

  // The live objects the builder placed, of one tag.
  std::vector<engine::GameObject*> Placed(std::string_view tag) const {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : loader->transform().children()) {
      engine::GameObject& object = child->gameObject();
      if (object.tag() == tag && object.activeSelf()) found.push_back(&object);
    }
    return found;
  }

  template <class C>
  std::vector<C*> PlacedOf() const {
    std::vector<C*> found;
    for (engine::Transform* child : loader->transform().children()) {
      if (C* component = child->gameObject().GetComponent<C>()) found.push_back(component);
    }
    return found;
  }

  // The tile under a placed object, in the builder's frame from `origin`.
  static std::pair<int, int> TileOf(const engine::GameObject& object, engine::Vec2 origin = {}) {
    const engine::Vec2 tile = (object.transform().localPosition() - origin) / DataManager::tileSize;
    return {static_cast<int>(std::lround(tile.x)), static_cast<int>(std::lround(tile.y))};
  }

  test::Simulation sim;
  engine::Handle<RunContext> run;
  engine::Handle<LevelLoader> loader;
  engine::Handle<engine::GameObject> player;
};

}  // namespace game
