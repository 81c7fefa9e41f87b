#pragma once

#include "gameplay/game_super_object.h"
#include "gameplay/snake_line.h"

namespace game {

// Sends a story snake along its line when the player enters it, once.
class TriggerSnake : public GameSuperObject {
 public:
  SnakeLine snakeLine;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

void BuildTriggerSnakeTemplate(engine::GameObject& root);

}  // namespace game
