#pragma once

#include "engine/math/vec2.h"

namespace engine {

// An upright rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Rect&) const = default;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }

  // The border counts as inside.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
};

}  // namespace engine
