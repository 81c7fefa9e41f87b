/*
 * Rests on frame 0 until ActivateTramplin, then plays the other two frames while the collider is
 * off for a moment. Both countdowns run in OnUpdate and only while activated is set.
 */
#include "gameplay/objects/tramplin_controller.h"

#include "gameplay/objects/template_parts.h"

namespace game {

namespace {
constexpr float kColliderOffSeconds = 0.1f;
}  // namespace

void TramplinController::OnAwake() {
  DotController::OnAwake();
  bCollider = GetComponent<engine::BoxCollider>();
}

void TramplinController::OnReset() {
  DotController::OnReset();
  activated = false;
  frameIndex = 0;
  ShowFrame(sprites, 0);
  transform().setLocalRotation(0);
  // The signs in direction mirror the picture, so the rotation stays at 0.
  transform().setLocalScale(direction);
  if (bCollider) bCollider->setEnabled(true);
}

void TramplinController::ActivateTramplin() {
  if (bCollider) bCollider->setEnabled(false);
  deactivationTime = kColliderOffSeconds;
  activated = true;
  frameIndex = 1;
  ShowFrame(sprites, frameIndex);
  updateSpriteTimer = updateSpriteTimeouts[1];
}

void TramplinController::OnUpdate() {
  DotController::OnUpdate();
  if (!activated) return;
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer <= 0) {
    // Frame 1 shows for 0.06 s and frame 2 for 0.2 s; then index 3 wraps to rest and ends the
    // bounce.
    if (++frameIndex >= static_cast<int>(updateSpriteTimeouts.size())) {
      frameIndex = 0;
      activated = false;
    }
    updateSpriteTimer += updateSpriteTimeouts[static_cast<std::size_t>(frameIndex)];
    ShowFrame(sprites, frameIndex);
  }
  // The bounce must outlast this countdown, here 0.26 s against 0.1 s, or the early return above
  // would leave the collider off.
  if (deactivationTime > 0) {
    deactivationTime -= deltaTime();
    if (deactivationTime <= 0 && bCollider) bCollider->setEnabled(true);
  }
}

void TramplinController::OnRotated(int turn) {
  // A positive turn takes (1, 1) to (1, -1), any other value to (-1, 1).
  direction = turn > 0 ? engine::Vec2{direction.y, -direction.x} : engine::Vec2{-direction.y, direction.x};
}

void BuildTramplinTemplate(engine::GameObject& root) {
  NameTile(root, "tramplin", "tramplin");
  AddTileSprite(root, {}, kPickupOrder);
  AddTileCollider(root, 0);
  root.AddComponent<TramplinController>().sprites = MazeStrip("tramplin", 3);
}

}  // namespace game
