#pragma once

#include <vector>

#include "gameplay/game_super_object.h"

namespace game {

// A moving platform built from a matrix of bricks. Placed inert for now.
class PlatformController : public GameSuperObject {
 public:
  engine::Vec2 moveDirection{1, 0};
  // Rows of the platform's bounding box, bottom row first: 1 where a brick stands.
  std::vector<std::vector<int>> bricksMatrix;
};

void BuildPlatformTemplate(engine::GameObject& root);

}  // namespace game
