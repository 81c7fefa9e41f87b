/*
 * Drops a rock with growing speed and breaks it when Freeze is active. OnReset restores the
 * starting speed and the collider for a pooled copy, OnFixedUpdate moves it, and OnRemove places a
 * burst if an effect was asked for.
 */
#include "gameplay/objects/rock_controller.h"

#include "engine/physics/collider.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

namespace {
constexpr float kGravity = 3;          // units per second squared
constexpr float kAbovePlayer = -1.6f;  // player height minus rock height below which the rock goes
}  // namespace

void RockController::OnReset() {
  speed = speedInit;
  // A shield may have switched it off in its last life.
  if (auto* collider = GetComponent<engine::Collider>()) collider->setEnabled(true);
}

void RockController::OnUpdate() {
  // Freeze is still active while this removal runs, so OnRemove picks the freeze colour for the
  // burst.
  if (gc->IsPowerupActive(Powerup::Freeze)) RemoveWithEffect(true);
}

void RockController::OnFixedUpdate() {
  const float dt = deltaTime();
  // The speed grows before the move. From 0.36 it reaches 0.36 + 3 * 0.5 = 1.86 units per second
  // after half a second.
  speed += kGravity * dt;
  const engine::Vec2 at = transform().localPosition();
  transform().setLocalPosition({at.x, at.y - speed * dt});
  if (playerTransform && playerPosition().y - transform().position().y < kAbovePlayer)
    RemoveWithEffect(false);
}

void RockController::OnRemove(bool addEffect) {
  // A removal without effect, or without the game context that supplies the colours, leaves no
  // burst.
  if (!addEffect || !gc) return;
  const bool frozen = gc->IsPowerupActive(Powerup::Freeze);
  PlaceEffect(destroyEffectTemplate.get(), transform().parent(), transform().position(),
              frozen ? gc->freezeColor : gc->greenColor, frozen ? gc->freezeColor : gc->greenColor);
}

void BuildRockTemplate(engine::GameObject& root) {
  NameTile(root, "rock", "rock");
  AddTileSprite(root, MazeSprite("rock"), kPickupOrder).setColor(engine::Color::Hex(0x46ff5a));
  AddTileCollider(root, kMissileLayer, 0.6f).setMoving(true);
  root.AddComponent<RockController>().destroyEffectTemplate = engine::Template(&BuildEnemyBurstTemplate);
}

}  // namespace game
