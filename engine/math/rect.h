#pragma once

#include <algorithm>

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
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool empty() const { return !(width > 0 && height > 0); }

  // The border counts as inside.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }

  // Rectangles that only touch do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }

  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(std::min(x + width, other.x + other.width) - left, 0.0f),
            std::max(std::min(y + height, other.y + other.height) - bottom, 0.0f)};
  }
};

}  // namespace engine
