#pragma once

#include <span>
#include <vector>

#include "data/levels/level_tile_type.h"

namespace game {

// The tiles of a section or stage: index = row * width + column, row 0 at the bottom, column 0 on the left.
using Tiles = std::vector<LevelTileType>;
using TilesView = std::span<const LevelTileType>;

}  // namespace game
