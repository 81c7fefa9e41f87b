#pragma once

#include "data/levels/level_tile_type.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
}

namespace game {

// A tile together with the scene object made for it.
struct TileInfo {
  TileInfo(LevelTileType t, int v) : type(t), value(v) {}

  LevelTileType type;
  int value;
  engine::Handle<engine::GameObject> tileObject;
};

}  // namespace game
