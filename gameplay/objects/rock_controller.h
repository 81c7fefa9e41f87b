#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// A monkey's rock: falls faster and faster until Freeze breaks it or it leaves the player far behind.
class RockController : public GameSuperObject {
 public:
  engine::Handle<engine::GameObject> destroyEffectTemplate;
  float speedInit = 0.36f;
  float speed = 0;

 protected:
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;
};

void BuildRockTemplate(engine::GameObject& root);

}  // namespace game
