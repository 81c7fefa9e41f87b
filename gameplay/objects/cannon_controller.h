#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/game_super_object.h"

namespace game {

// A wall cannon firing one bullet straight ahead at every cannon volley; it turns with its rotor.
class CannonController : public GameSuperObject {
 public:
  void OnRotated(int turn) override {
    direction = turn > 0 ? engine::Vec2{direction.y, -direction.x} : engine::Vec2{-direction.y, direction.x};
  }

  // The volley: loudness for the run's one shot sound, the firing frame, the muzzle flash and a bullet.
  void DoShot();

  float shotTime = 0.2f;
  std::vector<engine::Sprite> sprites;  // 0 idle, 1 firing
  engine::Handle<engine::GameObject> bulletTemplate;
  engine::Handle<engine::GameObject> shotEffectTemplate;
  engine::Vec2 direction{1, 0};
  bool frozen = false;
  float shotTimer = 0;

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnRemove(bool addEffect) override;
  void OnDestroy() override;

 private:
  void ShowFrame(int frame, engine::Color color);

  engine::Handle<engine::SpriteRenderer> sr;
  float updateColorTimeout = 0.1f;
  float updateColorTimer = 0;
};

// The orientation of a cannon or bullet drawn facing right: mirrored on its axis, upright when vertical.
void OrientAlong(engine::Transform& transform, engine::Vec2 direction, bool world);

void BuildCannonTemplate(engine::GameObject& root);

}  // namespace game
