#pragma once

#include <optional>
#include <string>

#include "tools/levels/common/grid.h"

namespace tools {

// The text of a Tiled map that lies one folder below the shared tileset. Only stages have a lava speed.
std::string WriteTiledMap(const Grid& grid, std::optional<int> lavaSpeed = std::nullopt);

}  // namespace tools
