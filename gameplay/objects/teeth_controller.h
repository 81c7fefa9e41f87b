#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// Teeth that snap shut in a bonus hall. Placed inert for now.
class TeethController : public GameSuperObject {
 public:
  engine::Vec2 direction{1, 1};
};

void BuildTeethTemplate(engine::GameObject& root);

}  // namespace game
