#pragma once

#include <functional>
#include <vector>

#include "data/levels/tiles.h"
#include "tools/levels/common/point.h"

namespace tools {

using Tile = game::LevelTileType;

// A rectangle of tiles, row 0 at the bottom.
class Grid {
 public:
  Grid(int width, game::Tiles tiles);
  Grid(int width, int height, Tile fill);

  bool operator==(const Grid&) const = default;

  int width() const { return width_; }
  int height() const { return height_; }
  const game::Tiles& tiles() const { return tiles_; }

  bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
  int IndexOf(Point p) const { return p.y * width_ + p.x; }
  // None outside the rectangle.
  Tile At(Point p) const { return Contains(p) ? tiles_[IndexOf(p)] : Tile::None; }
  void Set(Point p, Tile tile) { tiles_.at(IndexOf(p)) = tile; }

  // In the order of the tile array.
  std::vector<Point> Find(const std::function<bool(Tile)>& wanted) const;
  std::vector<Point> Find(Tile wanted) const;

  Grid Mapped(const std::function<Tile(Tile)>& change) const;
  Grid Mirrored() const;

 private:
  int width_;
  int height_;
  game::Tiles tiles_;
};

}  // namespace tools
