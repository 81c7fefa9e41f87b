#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// A bat flying back and forth. Placed inert for now.
class BatController : public GameSuperObject {
 public:
  engine::Vec2 moveDirection{1, 0};
};

void BuildBatTemplate(engine::GameObject& root);

}  // namespace game
