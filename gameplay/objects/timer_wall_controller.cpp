/*
 * Switches a wall between a passable state, shown by a looping strip, and an activated one, shown
 * by a single idle picture. The countdown in activeTimer is the state itself: ActivateWall starts
 * it, OnUpdate runs it down and ShowPassable brings the strip back. The tint has its own timer,
 * which runs in both states.
 */
#include "gameplay/objects/timer_wall_controller.h"

#include "engine/audio/audio.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

namespace {
// While the player clings to it, it checks again after this long.
constexpr float kClingRecheck = 0.01f;

void Play(const engine::AudioClip* clip) {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(clip, 1, 1, false);
}
}  // namespace

void TimerWallController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
}

// Needs activeTimer at zero beforehand, since UpdateColor reads it to choose between the wall and
// the dot colour.
void TimerWallController::ShowPassable() {
  spriteIndex = 0;
  if (sr && !sprites.empty()) sr->setSprite(sprites[0]);
  UpdateColor();
  updateSpriteTimer = updateSpriteTimeout;
}

void TimerWallController::OnReset() {
  activeTimer = 0;
  ShowPassable();
}

void TimerWallController::ActivateWall() {
  updateColorTimer = updateColorTimeout;
  // Set before UpdateColor for the same reason; a call while already activated starts the full
  // time again.
  activeTimer = activeTime;
  if (sr) sr->setSprite(spriteIdle);
  UpdateColor();
  Play(openAudio);
}

void TimerWallController::UpdateColor() {
  if (sr && gc) sr->setColor(Activated() ? gc->wallColor() : gc->dotColor());
}

void TimerWallController::OnUpdate() {
  if (Activated()) {
    activeTimer -= deltaTime();
    if (activeTimer <= 0) {
      if (gc->playerOnTimerWall == &gameObject()) {
        // Must stay above zero, or Activated() would turn false with the player still on the wall.
        // At 0.016 s a frame, the 0.01 s run out by the next update and the test repeats.
        activeTimer = kClingRecheck;
      } else {
        activeTimer = 0;
        ShowPassable();
        Play(closeAudio);
      }
    }
  } else {
    updateSpriteTimer -= deltaTime();
    if (updateSpriteTimer <= 0 && !sprites.empty()) {
      updateSpriteTimer += updateSpriteTimeout;
      spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites.size());
      if (sr) sr->setSprite(sprites[static_cast<std::size_t>(spriteIndex)]);
    }
  }
  updateColorTimer -= deltaTime();
  if (updateColorTimer <= 0) {
    updateColorTimer += updateColorTimeout;
    UpdateColor();
  }
}

void BuildTimerWallTemplate(engine::GameObject& root) {
  NameTile(root, "timerWall", "timerWall");
  AddTileSprite(root, {}, kWallOrder);
  AddTileCollider(root, kTimerWallLayer);
  auto& wall = root.AddComponent<TimerWallController>();
  const std::vector<engine::Sprite> frames = MazeStrip("timer_wall", 7);
  wall.spriteIdle = frames[0];
  // Frame 0 is the idle picture, so the passable loop gets frames 1 to 6.
  wall.sprites.assign(frames.begin() + 1, frames.end());
  wall.openAudio = engine::LoadAudioClip("Audio/Run/timer_wall_open");
  wall.closeAudio = engine::LoadAudioClip("Audio/Run/timer_wall_close");
}

}  // namespace game
