#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace game {

// One wind streak: a pixel that stretches to its length while fading in, then shrinks and fades out as it
// drifts along the wind, and goes back to the pool once it is gone.
class WindParticleController : public GameSuperObject {
 public:
  float directionY = 1;
  float speed = 2;
  engine::Vec2 pScale{1, 1};
  engine::Color pColor = engine::Color::Clear();
  float scaleDirection = 1;
  float scaleMax = 10;

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnFixedUpdate() override;

 private:
  engine::Handle<engine::SpriteRenderer> sr;
};

void BuildWindParticleTemplate(engine::GameObject& root);

}  // namespace game
