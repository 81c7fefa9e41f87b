/*
 * Moves a bat along its lane, looking ahead with a short ray before each step, and turns it back
 * at what blocks it. Both the ray in OnFixedUpdate and the contact in OnTriggerEnter end in
 * StoppedByTransform, which places the bat, flips moveDirection and starts moveDelay. OnUpdate
 * runs the animation, counts the rest down and follows Freeze; its frozen flag also stops the
 * flight and picks the burst's colours. moveDirection has to be a unit step along one axis, as its
 * sign doubles as the mirror scale.
 */
#include "gameplay/objects/bat_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/physics_layers.h"

namespace game {

namespace {
constexpr float kHearing = 2.25f;  // squared distance beyond which a turn is silent
}  // namespace

void BatController::OnAwake() {
  updateSpriteTimeout = 1 / animationRate;
  sr = GetComponent<engine::SpriteRenderer>();
  if (sr) mainColor = sr->color();
}

void BatController::OnReset() {
  spriteIndex = 0;
  updateSpriteTimer = updateSpriteTimeout;
  moveDelay = 0;
  ShowFrame();
  // The picture is mirrored from moveDirection, which this reset leaves alone, so the direction
  // has to be set beforehand.
  UpdateScale();
  frozen = gc->IsPowerupActive(Powerup::Freeze);
  if (sr) sr->setColor(frozen ? gc->freezeColor : mainColor);
}

void BatController::OnUpdate() {
  if (const bool freeze = gc->IsPowerupActive(Powerup::Freeze); freeze != frozen) {
    frozen = freeze;
    if (sr) sr->setColor(frozen ? gc->freezeColor : mainColor);
  }
  if (frozen) return;
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer <= 0) {
    // Adding the interval instead of restarting it carries the overshoot over: at 0.1 s a frame, a
    // timer at -0.02 goes to 0.08.
    updateSpriteTimer += updateSpriteTimeout;
    if (!sprites.empty()) spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites.size());
    ShowFrame();
  }
  if (moveDelay > 0) moveDelay -= deltaTime();
}

void BatController::OnFixedUpdate() {
  if (frozen || moveDelay > 0) return;
  const engine::Vec2 step = moveDirection * (moveSpeed * deltaTime());
  // The ray starts half a tile ahead, at the bat's leading edge, and is as long as this step, so
  // it finds only what the step would run into.
  const engine::Vec2 origin = transform().position() + moveDirection * (tileSize * 0.5f);
  const float length = std::abs(moveDirection.x != 0 ? step.x : step.y);
  const auto hit = engine::Service<engine::Physics>().Raycast(origin, moveDirection, length, kLayerMask);
  if (hit) {
    engine::GameObject& other = hit->collider->gameObject();
    const auto* timer = other.tag() == "timerWall" ? other.GetComponent<TimerWallController>() : nullptr;
    // A timer wall that is not activated lets the bat through.
    if (!timer || timer->Activated()) {
      StoppedByTransform(other.transform());
      return;
    }
  }
  transform().setPosition(transform().position() + step);
}

bool BatController::StoppedByTransform(const engine::Transform& other) {
  // Only the lane's own axis moves: the bat stays on its row or column whatever it met.
  const engine::Vec2 self = transform().position();
  // One tile short of the obstacle, measured along the old direction, so this has to precede the
  // flip. With a tile of 1, a bat flying right at an object at x = 5 ends at x = 4.
  const engine::Vec2 front = other.position() - moveDirection * tileSize;
  transform().setPosition(moveDirection.x != 0 ? engine::Vec2{front.x, self.y}
                                               : engine::Vec2{self.x, front.y});
  moveDirection = -moveDirection;
  UpdateScale();
  moveDelay = cooldown;
  if (playerTransform && SoundController::instance) {
    const engine::Vec2 d = playerPosition() - transform().position();
    const float d2 = engine::Dot(d, d);
    // Fades with the squared distance: at d2 = 0.5625 the volume is 1 - 0.25 = 0.75.
    if (d2 < kHearing) SoundController::instance->PlayAudioClip(stopAudio, 1 - d2 / kHearing, 1, false);
  }
  return true;
}

void BatController::OnTriggerEnter(engine::Collider& other) {
  if (!gc || other.gameObject().tag() == "Player") return;
  // What only brushes past from the side or behind does not turn it.
  const engine::Vec2 ahead = other.transform().position() - transform().position();
  // After a turn the same object lies behind, so a further contact with it does not turn the bat
  // again.
  if (engine::Dot(ahead, moveDirection) <= 0) return;
  const engine::Vec2 across{moveDirection.y, moveDirection.x};
  if (std::abs(engine::Dot(ahead, across)) >= tileSize * 0.5f) return;
  StoppedByTransform(other.transform());
}

void BatController::OnRemove(bool addEffect) {
  if (!addEffect || !gc) return;
  const engine::Color from = frozen ? gc->freezeColor : gc->greenColor;
  const engine::Color to = frozen ? gc->freezeColor : gc->activeColor();
  PlaceEffect(destroyEffectTemplate.get(), transform().parent(), transform().position(), from, to);
}

void BatController::UpdateScale() {
  const float x = moveDirection.x != 0 ? moveDirection.x : moveDirection.y;
  transform().setLocalScale({x, 1});
}

void BatController::ShowFrame() {
  if (sr && !sprites.empty()) sr->setSprite(sprites[static_cast<std::size_t>(spriteIndex)]);
}

void BuildBatTemplate(engine::GameObject& root) {
  NameTile(root, "bat", "bat");
  auto& bat = root.AddComponent<BatController>();
  bat.sprites = MazeStrip("bat", 3);
  AddTileSprite(root, bat.sprites.front(), kPickupOrder).setColor(engine::Color::Hex(0xff4646));
  auto& collider = AddTileCollider(root, kBatLayer, 0.8f);
  collider.setMoving(true);
  bat.destroyEffectTemplate = engine::Template(&BuildEnemyBurstTemplate);
  bat.stopAudio = engine::LoadAudioClip("Audio/Run/bat_turn");
}

}  // namespace game
