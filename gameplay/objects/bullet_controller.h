#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// A cannon's bullet: flies straight until it meets a blocking object, the player's shield or Freeze.
class BulletController : public GameSuperObject {
 public:
  // Sets back in front of what it met and bursts there; always true.
  bool StoppedByTransform(const engine::Transform& other);

  float moveSpeed = 2.22f;
  engine::Handle<engine::GameObject> collisionEffectTemplate;
  engine::Handle<engine::GameObject> destroyEffectTemplate;
  engine::Vec2 moveDirection{1, 0};
  bool skipUpdate = true;  // a new bullet sits out its first step
  bool removeByWall = false;
  static constexpr int kLayerMask = 4608;  // solid tiles and timer walls

 protected:
  void OnReset() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnRemove(bool addEffect) override;
};

void BuildBulletTemplate(engine::GameObject& root);

}  // namespace game
