#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// A wall cannon firing at every cannon volley. Placed inert for now.
class CannonController : public GameSuperObject {
 public:
  void OnRotated(int turn) override {
    direction = turn > 0 ? engine::Vec2{direction.y, -direction.x} : engine::Vec2{-direction.y, direction.x};
  }

  engine::Vec2 direction{1, 0};
};

void BuildCannonTemplate(engine::GameObject& root);

}  // namespace game
