/*
 * Moves a ball along a queue of world positions that grows as the player's landings are announced.
 * Activation stores the first point; OnUpdate then runs down the cooldown and gives the ball its
 * starting speed, and OnFixedUpdate does the movement, checkpoint by checkpoint, until a wall ends
 * it. checkpointIndex marks the next point to reach, so entries before it are already behind the
 * ball but stay stored, which lets ResetPosition replay the path from the start.
 */
#include "gameplay/objects/light_ball_controller.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"
#include "gameplay/run/game_controller.h"

namespace game {

namespace {
// Compared with a squared distance, so the stop sound carries 1.5 units. At 0.75 units the square
// is 0.5625 and the gain is 1 - 0.5625 / 2.25 = 0.75.
constexpr float kHearing = 2.25f;
constexpr float kSamePoint = 0.01f;  // units on both axes
constexpr float kRayLength = 5;
constexpr float kWallReach = 0.03f;  // a wall less than a tile less this ahead stops the ball
constexpr std::size_t kCheckpointsCapacity = 10;

void Play(const engine::AudioClip* clip, float gain) {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(clip, gain, 1, false);
}

// Whether moving along `v` has reached or passed the target on that axis.
bool Reached(float before, float after) {
  // An axis with no distance to cover never counts as reached. Going from 0.02 to -0.01 changes
  // sign, so the target was passed.
  return before != 0 && (after == 0 || (after > 0) != (before > 0));
}
}  // namespace

void LightBallController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  updateSpriteTimeout = 1.0f / static_cast<float>(animationRate);
  checkpoints.reserve(kCheckpointsCapacity);
}

void LightBallController::OnReset() {
  active = false;
  speed = 0;
  cooldown = 0.3f;
  checkpointIndex = 0;
  initPosition = transform().localPosition();
  checkpoints.clear();
  ShowSet(_spritesIdle);
  if (sr) sr->setColor(gc->wallColor());
  updateColorTimer = updateColorTimeout;
  // Dropped first so that repeated resets do not leave the ball subscribed twice.
  GameController::DoCheckpointChanged.Unsubscribe(this, &LightBallController::AddNewCheckpoint);
  GameController::DoCheckpointChanged.Subscribe(this, &LightBallController::AddNewCheckpoint);
}

void LightBallController::ActivateWithFirstCheckPoint(engine::Vec2 position) {
  checkpoints.assign(1, position);
  active = true;
  Play(startAudio, 1);
}

void LightBallController::AddNewCheckpoint(engine::Transform& player) {
  if (!active) return;
  const engine::Vec2 p = player.position();
  // Searches from the newest point back to the one being approached, never into passed points.
  // With A, B, C, D stored and B next, landing on B again cuts the list to A and then appends B,
  // so the ball skips the loop through C and D and checkpointIndex stays valid.
  for (int i = static_cast<int>(checkpoints.size()) - 1; i >= checkpointIndex; --i) {
    const engine::Vec2 d = checkpoints[static_cast<std::size_t>(i)] - p;
    if (std::abs(d.x) < kSamePoint && std::abs(d.y) < kSamePoint) {
      checkpoints.resize(static_cast<std::size_t>(i));
      break;
    }
  }
  checkpoints.push_back(p);
}

void LightBallController::OnUpdate() {
  if (active) {
    if (cooldown > 0) {
      cooldown -= deltaTime();
      if (cooldown <= 0) {
        ShowSet(_spritesActive);
        // A speed above zero lets OnFixedUpdate accelerate by one unit per second squared: with
        // the default moveSpeed, 0.5 reaches 1.0 in half a second.
        speed = moveSpeed * 0.5f;
      }
    } else {
      updateSpriteTimer -= deltaTime();
      if (updateSpriteTimer <= 0) {
        while (updateSpriteTimer <= 0) updateSpriteTimer += updateSpriteTimeout;
        if (!sprites->empty()) {
          spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites->size());
          if (sr) sr->setSprite((*sprites)[static_cast<std::size_t>(spriteIndex)]);
        }
      }
    }
  }
  updateColorTimer -= deltaTime();
  if (updateColorTimer <= 0) {
    updateColorTimer += updateColorTimeout;
    if (sr) sr->setColor(active ? gc->lavaColor() : gc->wallColor());
  }
}

void LightBallController::OnFixedUpdate() {
  if (!active) return;
  const float dt = deltaTime();
  if (speed > 0 && speed < moveSpeed) speed = std::min(speed + dt, moveSpeed);
  if (checkpointIndex >= static_cast<int>(checkpoints.size())) return;
  engine::Vec2 position = transform().position();
  engine::Vec2 target = checkpoints[static_cast<std::size_t>(checkpointIndex)];
  engine::Vec2 v = target - position;
  engine::Vec2 dir = v.normalized();
  // Already on the target, so there is no direction to move in; the next point is taken within the
  // same step.
  if (dir == engine::Vec2{}) {
    transform().setPosition(target);
    if (++checkpointIndex >= static_cast<int>(checkpoints.size())) return;
    target = checkpoints[static_cast<std::size_t>(checkpointIndex)];
    v = target - position;
    dir = v.normalized();
  }
  const engine::Vec2 next = position + dir * (speed * dt);
  const engine::Vec2 left = target - next;
  if (Reached(v.x, left.x) || Reached(v.y, left.y)) {
    transform().setPosition(target);
    ++checkpointIndex;
    return;
  }
  const auto hit = engine::Service<engine::Physics>().Raycast(position, dir, kRayLength, kLayerMask);
  transform().setPosition(next);
  if (hit && CollidedWithTransformAndDirection(hit->collider->transform(), dir, kWallReach)) {
    const engine::Vec2 d = playerPosition() - next;
    if (const float d2 = engine::Dot(d, d); playerTransform && d2 < kHearing)
      Play(stopAudio, 1 - d2 / kHearing);
    RemoveWithEffect(true);
  }
}

void LightBallController::ResetPosition() {
  if (!active) return;
  // The burst is placed at the current position, so it comes before the move back. The checkpoints
  // and the active flag are kept.
  Burst();
  speed = 0;
  cooldown = 0.3f;
  checkpointIndex = 0;
  transform().setLocalPosition(initPosition);
}

void LightBallController::OnRemove(bool addEffect) {
  checkpoints.clear();
  GameController::DoCheckpointChanged.Unsubscribe(this, &LightBallController::AddNewCheckpoint);
  if (addEffect) Burst();
}

void LightBallController::OnDestroy() {
  GameController::DoCheckpointChanged.Unsubscribe(this, &LightBallController::AddNewCheckpoint);
}

void LightBallController::Burst() {
  if (gc)
    PlaceEffect(destroyEffectTemplate.get(), transform().parent(), transform().position(), gc->greenColor,
                gc->activeColor());
}

void LightBallController::ShowSet(const std::vector<engine::Sprite>& set) {
  // Keeps a pointer, so the set must outlive the call; the callers here pass member vectors.
  sprites = &set;
  spriteIndex = 0;
  updateSpriteTimer = updateSpriteTimeout;
  if (sr && !set.empty()) sr->setSprite(set.front());
}

void BuildLightBallTemplate(engine::GameObject& root) {
  NameTile(root, "lightBall", "lightBall");
  auto& ball = root.AddComponent<LightBallController>();
  ball._spritesIdle = MazeStrip("light_ball", 4);
  ball._spritesActive = ball._spritesIdle;
  AddTileSprite(root, ball._spritesIdle.front(), kPickupOrder);
  auto& collider = AddTileCollider(root, kMissileLayer, 0.5f);
  collider.setMoving(true);
  ball.destroyEffectTemplate = engine::Template(&BuildEnemyBurstTemplate);
  ball.startAudio = engine::LoadAudioClip("Audio/Run/light_ball_start");
  ball.stopAudio = engine::LoadAudioClip("Audio/Run/platform_stop");
}

}  // namespace game
