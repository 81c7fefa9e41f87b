#pragma once

#include "gameplay/game_super_object.h"
#include "gameplay/snake_line.h"

namespace game {

// Sends a story snake along its line when the player comes near. Placed inert for now.
class TriggerSnake : public GameSuperObject {
 public:
  SnakeLine snakeLine;
};

void BuildTriggerSnakeTemplate(engine::GameObject& root);

}  // namespace game
