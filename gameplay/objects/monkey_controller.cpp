/*
 * Runs a monkey through a fixed sequence: wait, climb down, idle, throw one rock, climb out and be
 * removed. OnUpdate counts the delays, switches pictures and starts the attack, while
 * OnFixedUpdate moves the monkey and ends the two climbs. The height is kept in offsetY_ relative
 * to the camera, and Place turns it into a world position. The start of Freeze cuts the sequence
 * short through CancelAttack.
 */
#include "gameplay/objects/monkey_controller.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/rock_controller.h"
#include "gameplay/objects/template_parts.h"

namespace game {

namespace {
constexpr float kClimbSpeed = 1;  // units per second
constexpr float kBobTurn = 0.15f;
constexpr float kBobRestart = 0.1f;
constexpr float kBobScale = 0.2f;
constexpr float kRockDrop = 0.05f;

void Play(const engine::AudioClip* clip) {
  if (SoundController::instance) SoundController::instance->PlayAudioClip(clip, 1, 1, false);
}
}  // namespace

void MonkeyController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  spritesUpdateTimeInit = 1.0f / static_cast<float>(animationRate);
}

void MonkeyController::OnReset() {
  offsetY_ = initOffsetY;
  state = MonkeyState::Undefined;
  ShowSet(_spritesIdle);
  // Idle lasts 1.5 s and the attack 1 s; each countdown runs only in its own state, so the climb
  // does not use them up.
  attackDelay = 1.5f;
  attackTime = 1.0f;
  directionY = -1;
  aTime = 0;
  // Takes the present state as the baseline, so only a Freeze that starts after this reset sends
  // the monkey away.
  frozen_ = gc->IsPowerupActive(Powerup::Freeze);
  Place();
}

float MonkeyController::cameraHeight() const {
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->transform().position().y : 0;
}

void MonkeyController::Place() {
  transform().setPosition({transform().position().x, cameraHeight() + offsetY_});
}

void MonkeyController::ShowSet(const std::vector<engine::Sprite>& set) {
  sprites = &set;
  spriteIndex = 0;
  spritesUpdateTime = spritesUpdateTimeInit;
  if (sr && !set.empty()) sr->setSprite(set.front());
}

void MonkeyController::OnUpdate() {
  // Freeze starting sends every monkey away.
  if (const bool freeze = gc->IsPowerupActive(Powerup::Freeze); freeze != frozen_) {
    frozen_ = freeze;
    if (freeze) {
      CancelAttack();
      // CancelAttack removes a monkey that has not begun its climb at once, and the states below
      // must not run on it.
      if (removed()) return;
    }
  }
  const float dt = deltaTime();
  switch (state) {
    case MonkeyState::Undefined:
      enterDelay -= dt;
      if (enterDelay <= 0) {
        state = MonkeyState::Enter;
        Play(moveInAudio);
      }
      return;
    case MonkeyState::Idle:
      attackDelay -= dt;
      if (attackDelay <= 0) {
        state = MonkeyState::Attack;
        ShowSet(_spritesAttack);
        if (rockTemplate) {
          engine::GameObject& rock = GameObjectsPool::Instance()->GetGameObjectFromPool(*rockTemplate);
          // The rock shares the monkey's parent, which makes the local position below valid for
          // both and keeps the rock from following the monkey.
          rock.transform().SetParent(transform().parent(), false);
          rock.transform().setLocalPosition(transform().localPosition() - engine::Vec2{0, kRockDrop});
          if (auto* controller = rock.GetComponent<RockController>()) controller->Reset();
        }
        Play(attackAudio);
      }
      break;
    case MonkeyState::Attack:
      attackTime -= dt;
      if (attackTime <= 0) {
        state = MonkeyState::Exit;
        Play(moveOutAudio);
      }
      break;
    default:
      break;
  }
  // After a long frame the loop swallows all missed periods, yet the picture advances by one only.
  spritesUpdateTime -= dt;
  if (spritesUpdateTime <= 0) {
    while (spritesUpdateTime <= 0) spritesUpdateTime += spritesUpdateTimeInit;
    if (!sprites->empty()) {
      spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites->size());
      if (sr) sr->setSprite((*sprites)[static_cast<std::size_t>(spriteIndex)]);
    }
  }
}

void MonkeyController::OnFixedUpdate() {
  // Place is not called during the delay; the first step after it puts the monkey back at its
  // offset from wherever the camera is by then.
  if (enterDelay > 0) return;
  const float dt = deltaTime();
  switch (state) {
    case MonkeyState::Idle:
    case MonkeyState::Attack:
      // Swings aTime between about -0.15 and 0.15. Falling past -0.15 sets it back to -0.1 and
      // turns it upward, so the next step starts well inside the limit and does not flip the
      // direction again. Scaled by 0.2, the bob is about 0.03 units each way.
      aTime += dt * static_cast<float>(directionY);
      if (std::abs(aTime) > kBobTurn) {
        aTime = static_cast<float>(directionY) * kBobRestart;
        directionY = -directionY;
      }
      offsetY_ = attackOffsetY + aTime * kBobScale;
      break;
    case MonkeyState::Enter:
      offsetY_ -= kClimbSpeed * dt;
      if (offsetY_ <= attackOffsetY) {
        offsetY_ = attackOffsetY;
        state = MonkeyState::Idle;
        directionY = -1;
      }
      break;
    case MonkeyState::Exit:
      offsetY_ += kClimbSpeed * dt;
      if (offsetY_ >= initOffsetY) {
        offsetY_ = initOffsetY;
        RemoveWithEffect(false);
        return;
      }
      break;
    case MonkeyState::Undefined:
      break;
  }
  Place();
}

void MonkeyController::CancelAttack() {
  if (removed()) return;
  // Below the start height means it has begun to climb down, so it leaves the way it came;
  // otherwise there is no climb to undo.
  if (offsetY_ < initOffsetY) {
    state = MonkeyState::Exit;
    Play(moveOutAudio);
  } else {
    RemoveWithEffect(false);
  }
}

void BuildMonkeyTemplate(engine::GameObject& root) {
  NameTile(root, "monkey", "monkey");
  auto& monkey = root.AddComponent<MonkeyController>();
  monkey._spritesIdle = MazeStrip("monkey", 2);
  monkey._spritesAttack = MazeStrip("monkey_throw", 2);
  AddTileSprite(root, monkey._spritesIdle.front(), kEffectOrder).setColor(engine::Color::Hex(0xffab2e));
  monkey.rockTemplate = engine::Template(&BuildRockTemplate);
  monkey.moveInAudio = engine::LoadAudioClip("Audio/Run/monkey_call");
  monkey.moveOutAudio = engine::LoadAudioClip("Audio/Run/monkey_call");
  monkey.attackAudio = engine::LoadAudioClip("Audio/Run/rock_drop");
}

}  // namespace game
