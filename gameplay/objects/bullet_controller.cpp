/*
 * Flies a bullet along moveDirection and removes it when something blocks it or Freeze is active.
 * OnFixedUpdate looks ahead with a ray before moving; a blocking hit goes through
 * StoppedByTransform, which sets removeByWall and removes the bullet. OnRemove then reads that
 * flag to choose between the wall splash and the burst used for other removals. moveDirection has
 * to be set before the reset, which turns the picture by it.
 */
#include "gameplay/objects/bullet_controller.h"

#include <cmath>

#include "engine/core/service.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/physics_layers.h"

namespace game {

void BulletController::OnReset() {
  removeByWall = false;
  OrientAlong(transform(), moveDirection, true);
}

void BulletController::OnUpdate() {
  if (gc->IsPowerupActive(Powerup::Freeze)) RemoveWithEffect(true);
}

void BulletController::OnFixedUpdate() {
  if (skipUpdate) {
    skipUpdate = false;
    return;
  }
  const engine::Vec2 step = moveDirection * (moveSpeed * deltaTime());
  const engine::Vec2 origin = transform().position() + moveDirection * (tileSize * 0.5f);
  const float length = std::abs(moveDirection.x != 0 ? step.x : step.y);
  if (const auto hit =
          engine::Service<engine::Physics>().Raycast(origin, moveDirection, length, kLayerMask)) {
    engine::GameObject& other = hit->collider->gameObject();
    const auto* timer = other.tag() == "timerWall" ? other.GetComponent<TimerWallController>() : nullptr;
    if (!timer || timer->Activated()) {
      StoppedByTransform(other.transform());
      // The bullet is already removed here, so it must not take the step below.
      return;
    }
  }
  transform().setPosition(transform().position() + step);
}

bool BulletController::StoppedByTransform(const engine::Transform& other) {
  // Both axes come from the obstacle, so the bullet also lines up with its centre: flying along
  // {1, 0} at one at (5, 2), with a tile of 1, it bursts at (4, 2).
  transform().setPosition(other.position() - moveDirection * tileSize);
  // Set before the removal, since OnRemove picks the effect by it.
  removeByWall = true;
  RemoveWithEffect(true);
  return true;
}

void BulletController::OnRemove(bool addEffect) {
  if (!addEffect || !gc) return;
  if (removeByWall) {
    engine::GameObject* effect = PlaceEffect(collisionEffectTemplate.get(), transform().parent(),
                                             transform().position(), gc->greenColor, gc->greenColor);
    if (effect) {
      // The splash has a direction, so it takes the bullet's mirroring and turn.
      effect->transform().setLocalScale(transform().localScale());
      effect->transform().setRotation(transform().rotation());
    }
    return;
  }
  const bool frozen = gc->IsPowerupActive(Powerup::Freeze);
  PlaceEffect(destroyEffectTemplate.get(), transform().parent(), transform().position(),
              frozen ? gc->freezeColor : gc->greenColor, frozen ? gc->freezeColor : gc->activeColor());
}

void BuildBulletTemplate(engine::GameObject& root) {
  NameTile(root, "bullet", "bullet");
  AddTileSprite(root, MazeSprite("bullet"), kPickupOrder).setColor(engine::Color::Hex(0x46ff5a));
  AddTileCollider(root, kMissileLayer, 0.4f).setMoving(true);
  auto& bullet = root.AddComponent<BulletController>();
  bullet.collisionEffectTemplate = engine::Template(&BuildWallHitEffectTemplate);
  bullet.destroyEffectTemplate = engine::Template(&BuildEnemyBurstTemplate);
}

}  // namespace game
