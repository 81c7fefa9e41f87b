#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// Wakes its light ball when the player touches it.
class LightBallTriggerController : public GameSuperObject {
 public:
  engine::Handle<engine::GameObject> lightBall;  // set by the builder, only for a paired trigger

 protected:
  void OnRemove(bool addEffect) override;
};

void BuildLightBallTriggerTemplate(engine::GameObject& root);

}  // namespace game
