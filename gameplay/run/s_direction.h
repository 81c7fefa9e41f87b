#pragma once

#include <cstdint>

#include "engine/math/vec2.h"

namespace game {

// A swipe's direction.
enum class SDirection : std::uint8_t { None, Up, Down, Left, Right };

// The unit step of a direction; (0, 0) for None.
inline engine::Vec2 DirectionVector(SDirection direction) {
  switch (direction) {
    case SDirection::Up:
      return {0, 1};
    case SDirection::Down:
      return {0, -1};
    case SDirection::Left:
      return {-1, 0};
    case SDirection::Right:
      return {1, 0};
    case SDirection::None:
      break;
  }
  return {};
}

}  // namespace game
