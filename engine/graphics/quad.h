#pragma once

#include <algorithm>
#include <array>

#include "engine/math/affine.h"
#include "engine/math/rect.h"

namespace engine {

// Where the corners of a picture go: its top left, top right, bottom right and bottom left one.
using Quad = std::array<Vec2, 4>;

// The rectangle is one whose y axis points up.
inline Quad MapRect(const Affine& map, const Rect& rect) {
  const Vec2 min = rect.min();
  const Vec2 max = rect.max();
  return {map.MapPoint({min.x, max.y}), map.MapPoint(max), map.MapPoint({max.x, min.y}), map.MapPoint(min)};
}

inline Rect Bounds(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [bottom, top] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return {left, bottom, right - left, top - bottom};
}

// Whether the edges run along the axes, as they still do after mirroring and quarter turns.
inline bool IsUpright(const Quad& quad) {
  return (quad[0].y == quad[1].y && quad[0].x == quad[3].x) ||
         (quad[0].x == quad[1].x && quad[0].y == quad[3].y);
}

}  // namespace engine
