#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace game {

// Jaws set into a side wall of a bonus hall, biting all the time. Destroyed, they leave a wall brick on
// their side.
class TeethController : public GameSuperObject {
 public:
  float animationRate = 20;
  std::vector<engine::Sprite> sprites;
  engine::Handle<engine::GameObject> destroyEffectTemplate;
  engine::Handle<engine::GameObject> wallTemplate;
  engine::Vec2 direction{1, 1};  // (1, 1) facing right, (-1, 1) facing left
  bool frozen = false;
  int spriteIndex = 0;

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnRemove(bool addEffect) override;

 private:
  engine::Handle<engine::SpriteRenderer> sr;
  float updateSpriteTimeout = 0.05f;
  float updateSpriteTimer = 0;
};

void BuildTeethTemplate(engine::GameObject& root);

}  // namespace game
