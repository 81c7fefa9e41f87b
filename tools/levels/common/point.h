#pragma once

#include <array>
#include <compare>

#include "data/levels/tile_families.h"

namespace tools {

// A tile of a level, or a step between tiles: x to the right, y up.
struct Point {
  int x = 0;
  int y = 0;

  auto operator<=>(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(int factor) const { return {x * factor, y * factor}; }

  Point TurnedClockwise() const { return {y, -x}; }
  int SquaredLength() const { return x * x + y * y; }
  // The unit step along a horizontal or vertical offset.
  Point Signs() const { return {(x > 0) - (x < 0), (y > 0) - (y < 0)}; }
};

inline constexpr Point kUp{0, 1};
inline constexpr Point kRight{1, 0};
inline constexpr Point kDown{0, -1};
inline constexpr Point kLeft{-1, 0};
inline constexpr std::array kDirections{kUp, kRight, kDown, kLeft};
inline constexpr std::array kAround{kUp,         kRight,       kDown,         kLeft,
                                    Point{1, 1}, Point{1, -1}, Point{-1, -1}, Point{-1, 1}};

inline Point DirectionOf(game::LevelTileType tile) {
  const game::TileStep step = game::TileDirection(tile);
  return {step.x, step.y};
}

}  // namespace tools
