#pragma once

#include "engine/math/vec2.h"

namespace engine {

// A box or a circle as it lies in the world, in world units.
struct Outline {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vec2 centre;
  Vec2 halfSize;     // of a circle: the radius, twice
  Vec2 xAxis{1, 0};  // a unit vector
};

}  // namespace engine
