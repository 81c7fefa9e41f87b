#pragma once

#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"

namespace engine {
class GameObject;
}

namespace game {

// One line that a snake crawls along.
struct SnakeLine {
  SnakeLine() = default;
  SnakeLine(engine::Handle<engine::GameObject> f, std::vector<int> g, engine::Vec2 d)
      : firstBrick(f), gaps(std::move(g)), direction(d) {}

  engine::Handle<engine::GameObject> firstBrick;  // the wall the snake enters by
  std::vector<int> gaps;                          // per tile after firstBrick: 1 an opening, 0 a brick
  engine::Vec2 direction;                         // unit step of the line
};

}  // namespace game
