/*
 * Stores a level as one array of tiles, row after row from the bottom, and offers searches and
 * changed copies of it.
 */
#include "tools/levels/common/grid.h"

#include <algorithm>

namespace tools {

// height_ has to be declared before tiles_, as it reads the size before the move empties the
// argument. The width must not be 0.
Grid::Grid(int width, game::Tiles tiles)
    : width_(width), height_(static_cast<int>(tiles.size()) / width), tiles_(std::move(tiles)) {}

Grid::Grid(int width, int height, Tile fill) : Grid(width, game::Tiles(width * height, fill)) {}

std::vector<Point> Grid::Find(const std::function<bool(Tile)>& wanted) const {
  std::vector<Point> found;
  for (int index = 0; index < width_ * height_; ++index) {
    if (wanted(tiles_[index])) found.push_back({index % width_, index / width_});
  }
  return found;
}

std::vector<Point> Grid::Find(Tile wanted) const {
  return Find([wanted](Tile tile) { return tile == wanted; });
}

Grid Grid::Mapped(const std::function<Tile(Tile)>& change) const {
  Grid mapped = *this;
  std::transform(tiles_.begin(), tiles_.end(), mapped.tiles_.begin(), change);
  return mapped;
}

Grid Grid::Mirrored() const {
  // Here tiles are exchanged for their mirrored kind; below they change places.
  Grid mirrored = Mapped(game::Mirrored);
  for (int row = 0; row < height_; ++row) {
    const auto first = mirrored.tiles_.begin() + row * width_;
    std::reverse(first, first + width_);
  }
  return mirrored;
}

}  // namespace tools
