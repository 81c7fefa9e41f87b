#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// Calls a group of story monkeys when the player comes near. Placed inert for now.
class TriggerMonkey : public GameSuperObject {
 public:
  int monkeysCount = 1;
};

void BuildTriggerMonkeyTemplate(engine::GameObject& root);

}  // namespace game
