/*
 * Turns a rotor and the tiles joined to it by a quarter each time RunContext::DoRotorRotation
 * fires. DoRotation only starts the turn, and OnFixedUpdate carries it out. At each step the
 * tiles, a clinging player and the marker are hung under the rotor, turned with it and given back
 * to its parent. When the turn ends the tiles are told, the icon keeps the angle and the rotor
 * itself goes back to zero. OnRemove and OnDestroy end the subscription.
 */
#include "gameplay/objects/rotor_controller.h"

#include "engine/audio/audio.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/run/game_controller.h"

namespace game {

namespace {
constexpr std::size_t kTilesCapacity = 10;
constexpr float kQuarterTurn = -90;  // degrees, clockwise
}  // namespace

void RotorController::UpdateWithDirection(int turn) {
  direction = turn;
  // Mirrors the rotor sideways when the direction is -1.
  transform().setLocalScale({static_cast<float>(direction), 1});
}

void RotorController::OnAwake() {
  rc = this;
  tiles.reserve(kTilesCapacity);
  if (iconTransform) sr = iconTransform->GetComponent<engine::SpriteRenderer>();
}

void RotorController::OnReset() {
  rc = this;
  tiles.clear();
  rotationInProgress = false;
  rotationTimestamp = 0;
  transform().setLocalRotation(0);
  if (iconTransform) iconTransform->transform().setLocalRotation(0);
  // Dropping any earlier subscription first keeps a repeated reset from subscribing twice, which
  // would run DoRotation twice per tick.
  RunContext::DoRotorRotation.Unsubscribe(this, &RotorController::DoRotation);
  RunContext::DoRotorRotation.Subscribe(this, &RotorController::DoRotation);
  updateColorTimer = updateColorTimeout;
  UpdateColor(SpritesColor());
}

engine::Color RotorController::SpritesColor() const {
  // Yellow marks a turn under way. OnUpdate applies it at the next colour refresh, and the end of
  // the turn restores the wall colour at once.
  return rotationInProgress ? gc->yellowColor : gc->wallColor();
}

void RotorController::UpdateColor(engine::Color color) {
  if (sr) sr->setColor(color);
}

void RotorController::DoRotation() {
  if (!gc) return;
  rotationTimestamp = 0;
  rotationInProgress = true;
  if (SoundController::instance) SoundController::instance->PlayAudioClip(rotationAudio, 1, 1, false);
}

void RotorController::OnUpdate() {
  updateColorTimer -= deltaTime();
  if (updateColorTimer <= 0) {
    updateColorTimer += updateColorTimeout;
    UpdateColor(SpritesColor());
  }
}

engine::Transform* RotorController::player() const {
  return playerTransform ? &playerTransform->transform() : nullptr;
}

engine::Transform* RotorController::marker() const {
  GameController* driver = GameController::instance.get();
  PlayerPrevStateController* state = driver ? driver->playerPrevState.get() : nullptr;
  return state ? &state->transform() : nullptr;
}

bool RotorController::PlayerOnThis() const {
  const auto* controller = playerTransform ? playerTransform->GetComponent<PlayerController>() : nullptr;
  // Decided by the player's own onRotor and not by its parent, because between steps the player
  // does not hang under the rotor.
  return controller && controller->onRotor.get() == &gameObject();
}

bool RotorController::MarkerOnThis() const {
  GameController* driver = GameController::instance.get();
  PlayerPrevStateController* state = driver ? driver->playerPrevState.get() : nullptr;
  return state && state->onRotor.get() == &gameObject();
}

void RotorController::OnFixedUpdate() {
  if (!rotationInProgress) return;
  rotationTimestamp += deltaTime();
  const bool ended = rotationTimestamp >= rotationTime;
  if (ended) {
    rotationInProgress = false;
    // Cutting the time off at rotationTime makes the last angle exactly a quarter. With 0.12
    // seconds and steps of 0.05, a clockwise turn goes to -37.5, -75 and then -90 degrees, not
    // past it.
    rotationTimestamp = rotationTime;
  }
  engine::Transform* parent = transform().parent();
  for (const auto& tile : tiles) {
    // Attached in place while the rotor still has the angle of the step before, so the new angle
    // below moves the tiles only by the difference. In the example above that is 37.5, 37.5 and 15
    // degrees.
    if (Carries(tile.get())) tile->transform().SetParent(&transform(), true);
  }
  engine::Transform* rider = PlayerOnThis() ? player() : nullptr;
  engine::Transform* saved = MarkerOnThis() ? marker() : nullptr;
  if (rider) rider->SetParent(&transform(), true);
  if (saved) saved->SetParent(&transform(), true);

  transform().setLocalRotation(static_cast<float>(direction) * kQuarterTurn * rotationTimestamp /
                               rotationTime);

  auto* victim = playerTransform ? playerTransform->GetComponent<PlayerController>() : nullptr;
  for (const auto& tile : tiles) {
    if (!Carries(tile.get())) continue;
    // Detached before the spike test, keeping the place just reached, so the distance to the
    // player is measured after the move.
    tile->transform().SetParent(parent, true);
    if (victim && tile->gameObject().tag() == "spikes") {
      const engine::Vec2 d = playerPosition() - tile->transform().position();
      // Squared distance against squared tile size: spikes hurt when their centre is less than one
      // tile from the player.
      if (engine::Dot(d, d) < tileSize * tileSize) {
        victim->DamageByObject(tile->transform(), PositionAlign::Player, nullptr);
      }
    }
  }
  // The damage above may have moved the player to another parent. Only one still under the rotor
  // is handed back.
  if (rider && rider->parent() == &transform()) rider->SetParent(parent, true);
  if (saved && saved->parent() == &transform()) saved->SetParent(parent, true);

  if (!ended) return;
  for (const auto& tile : tiles) {
    // Called once per turn, after every tile is detached and in its final place.
    if (Carries(tile.get())) tile->OnRotated(direction);
  }
  if (iconTransform) {
    engine::Transform& icon = iconTransform->transform();
    // The icon takes over the quarter that the rotor gives up below, so the picture does not jump.
    // After two clockwise turns it stands at -180 while the rotor is at 0.
    icon.setLocalRotation(icon.localRotation() + static_cast<float>(direction) * kQuarterTurn);
  }
  // Safe for the tiles only because they were detached above; the next turn starts from zero
  // again.
  transform().setLocalRotation(0);
  UpdateColor(SpritesColor());
}

void RotorController::OnRemove(bool /*addEffect*/) {
  RunContext::DoRotorRotation.Unsubscribe(this, &RotorController::DoRotation);
  // Whatever it held mid-turn goes back to the maze where it stands, and nothing rides it any more.
  engine::Transform* parent = transform().parent();
  if (engine::Transform* rider = player(); rider && rider->parent() == &transform())
    rider->SetParent(parent, true);
  if (engine::Transform* saved = marker(); saved && saved->parent() == &transform())
    saved->SetParent(parent, true);
  if (auto* controller = playerTransform ? playerTransform->GetComponent<PlayerController>() : nullptr;
      controller && controller->onRotor.get() == &gameObject()) {
    controller->onRotor = nullptr;
  }
  // MarkerOnThis has already found both the controller and the marker's state, so neither is null
  // here.
  if (MarkerOnThis()) GameController::instance->playerPrevState->onRotor = nullptr;
  for (const auto& tile : tiles) {
    // Tiles that were given back or now belong to another rotor are left alone.
    if (Carries(tile.get()) && tile->transform().parent() == &transform())
      tile->transform().SetParent(parent, true);
  }
  tiles.clear();
  rotationInProgress = false;
}

void RotorController::OnDestroy() {
  // Covers a rotor destroyed without being removed first, so the event does not call into a dead
  // object.
  RunContext::DoRotorRotation.Unsubscribe(this, &RotorController::DoRotation);
}

void BuildRotorTemplate(engine::GameObject& root) {
  NameTile(root, "rotor", "wall");
  AddTileCollider(root, kSolidLayer);
  auto& rotor = root.AddComponent<RotorController>();
  // The picture is a child of its own, so it can keep the turns made while the root returns to
  // zero.
  engine::GameObject& icon = root.AddChild("icon");
  AddTileSprite(icon, MazeSprite("rotor"), kWallOrder + 1);
  rotor.iconTransform = icon;
  rotor.rotationAudio = engine::LoadAudioClip("Audio/Run/rotor_turn");
}

}  // namespace game
