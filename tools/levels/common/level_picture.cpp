/*
 * Draws levels into one picture, tile by tile from a tileset, and saves it as a PNG. They share
 * the bottom edge, so a lower level has empty space above it.
 */
#include "tools/levels/common/level_picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/backend/sdl_pointer.h"

namespace tools {
namespace {

constexpr int kGapTiles = 1;

SDL_Rect TileRect(int column, int row) {
  return {column * kTilePixels, row * kTilePixels, kTilePixels, kTilePixels};
}

void DrawLevel(const Grid& level, int firstColumn, SDL_Surface& tileset, SDL_Surface& picture) {
  const int tilesetColumns = tileset.w / kTilePixels;
  for (const Point p : level.Find([](Tile tile) { return tile != Tile::None; })) {
    // Tile values count the tileset's pictures from 1, row by row: value 18 with 16 columns is id
    // 17, column 1 of row 1.
    const int id = static_cast<int>(level.At(p)) - 1;
    const SDL_Rect from = TileRect(id % tilesetColumns, id / tilesetColumns);
    // Level rows count upward, picture rows downward. SDL writes the clipped rectangle back into
    // this one, so it cannot be const.
    SDL_Rect to = TileRect(firstColumn + p.x, picture.h / kTilePixels - 1 - p.y);
    SDL_BlitSurface(&tileset, &from, &picture, &to);
  }
}

}  // namespace

void SaveLevelPicture(std::span<const Grid> levels, const std::filesystem::path& tilesetPicture,
                      const std::filesystem::path& file) {
  // Starting at minus one gap leaves gaps only between levels: two of width 16 give -1 + 17 + 17 =
  // 33 columns.
  int columns = -kGapTiles;
  int rows = 0;
  for (const Grid& level : levels) {
    columns += level.width() + kGapTiles;
    rows = std::max(rows, level.height());
  }
  const auto tileset = engine::Own(IMG_Load(tilesetPicture.c_str()), "the tileset");
  const auto picture = engine::Own(
      SDL_CreateRGBSurfaceWithFormat(0, columns * kTilePixels, rows * kTilePixels, 0, SDL_PIXELFORMAT_RGB24),
      "a picture");
  int firstColumn = 0;
  for (const Grid& level : levels) {
    DrawLevel(level, firstColumn, *tileset, *picture);
    firstColumn += level.width() + kGapTiles;
  }
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace tools
