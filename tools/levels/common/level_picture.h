#pragma once

#include <filesystem>
#include <span>

#include "tools/levels/common/grid.h"

namespace tools {

inline constexpr int kTilePixels = 16;  // the side of a tile in the shared tileset

// Draws the levels side by side with the tileset's pictures into a PNG. Throws std::runtime_error on failure.
void SaveLevelPicture(std::span<const Grid> levels, const std::filesystem::path& tilesetPicture,
                      const std::filesystem::path& file);

}  // namespace tools
