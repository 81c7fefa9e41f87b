#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// Calls a group of story monkeys when the player enters it, once.
class TriggerMonkey : public GameSuperObject {
 public:
  int monkeysCount = 1;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

void BuildTriggerMonkeyTemplate(engine::GameObject& root);

}  // namespace game
