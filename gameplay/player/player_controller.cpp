/*
 * Moves the player through the maze in straight dashes from one surface to the next. ProcessSwipe
 * starts a jump or, in mid-dash, queues the swipe; JumpWithDirection sets the dash direction,
 * FixedUpdate advances it behind a ray cast, and a stop method places, turns and halts the player
 * at what the ray met. The shared state is moveDirection_: zero means standing, and the stop
 * methods then return at once. A landing clears it before it replays a queued swipe, because that
 * jump sets it anew. Update does the per-frame work: timers, the lava test, tinting and the queued
 * contacts.
 */
#include "gameplay/player/player_controller.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "engine/services/random.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/game_super_object.h"
#include "gameplay/objects/platform_brick_controller.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/player/player_skin.h"
#include "gameplay/player/player_trail_controller.h"
#include "gameplay/run/game_controller.h"

namespace game {
namespace {

// How long a swipe made in mid-dash stays valid; a landing after that ignores it.
constexpr float kQueuedSwipeSeconds = 0.1f;
constexpr std::size_t kDotsCapacity = 64;
constexpr std::size_t kZoneExitsCapacity = 32;
constexpr float kAngleTolerance = 0.01f;
constexpr float kRunGlideSpeed = 2;
constexpr float kArrivalFadeSeconds = 2;

bool Near(float a, float b) {
  return std::abs(a - b) < 1e-4f;
}

// Compares angles across the wrap: 359.995 against 0 gives d = 359.995, and 360 - d = 0.005 is
// within the tolerance. Likewise -90 matches 270, as their difference of 360 reduces to 0.
bool NearAngle(float z, float target) {
  const float d = std::fmod(std::abs(z - target), 360.0f);
  return d < kAngleTolerance || 360 - d < kAngleTolerance;
}

// The centres of a block's faces, right, top, left and bottom: the order in which a tie is settled.
constexpr std::array<engine::Vec2, 4> kFaceSides{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

}  // namespace

GameController* PlayerController::gc() const {
  return GameController::instance.get();
}

SoundController* PlayerController::sc() const {
  return SoundController::instance.get();
}

// Without a driver the current parent counts as the layer, so OnPlatform is then false.
engine::Transform* PlayerController::gameLayer() const {
  GameController* driver = gc();
  return driver ? &driver->transform() : transform().parent();
}

void PlayerController::Play(const engine::AudioClip* clip, float pitch) {
  if (sc() && clip) sc()->PlayAudioClip(clip, 1, pitch, false);
}

void PlayerController::Start() {
  dm_ = DataManager::Instance();
  moveSpeed_ = dm_->playerSpeed();
  tileSize_ = DataManager::tileSize;
  tileHalfSize_ = tileSize_ / 2;
  if (!pSkin_) CreateSkin();
  UpdateScaleRotation(1, 0);
  // Magnet pulls a crowd of dots in at once; a row of a zone's exits is a maze's width at most.
  colliders_.reserve(kDotsCapacity);
  zoneExits_.reserve(kZoneExitsCapacity);
}

void PlayerController::OnEnable() {
  // Unsubscribing first keeps a repeated enable from leaving two subscriptions, which would handle
  // one swipe twice.
  GameController::OnSwipe.Unsubscribe(this, &PlayerController::ProcessSwipe);
  GameController::OnSwipe.Subscribe(this, &PlayerController::ProcessSwipe);
}

void PlayerController::OnDisable() {
  GameController::OnSwipe.Unsubscribe(this, &PlayerController::ProcessSwipe);
}

bool PlayerController::OnPlatform() const {
  return transform().parent() != gameLayer();
}

// On a carrier the local position is relative to that carrier, so the world position is mapped
// back into the layer's frame. If the layer's matrix has no inverse, the plain local position is
// returned.
engine::Vec2 PlayerController::position() const {
  const engine::Transform* layer = gameLayer();
  if (!layer || transform().parent() == layer) return transform().localPosition();
  const auto toLayer = layer->localToWorld().Inverse();
  return toLayer ? toLayer->MapPoint(transform().position()) : transform().localPosition();
}

SDirection PlayerController::mDirection() const {
  if (moveDirection_.x > 0) return SDirection::Right;
  if (moveDirection_.x < 0) return SDirection::Left;
  if (moveDirection_.y > 0) return SDirection::Up;
  if (moveDirection_.y < 0) return SDirection::Down;
  return SDirection::None;
}

void PlayerController::setRunning(bool running) {
  running_ = running;
  // The upward glide starts at zero and only gets its speed from the first landing in
  // StopByObjectTransform.
  if (running) runSpeed_ = 0;
  if (pSkin_) pSkin_->animationRate = running ? 20.0f : 10.0f;
}

void PlayerController::UpdateScaleRotation(float nScaleX, float nRotationZ) {
  scaleX_ = nScaleX;
  rotationZ_ = nRotationZ;
  transform().setLocalScale({nScaleX, 1});
  transform().setLocalRotation(nRotationZ);
}

void PlayerController::ProcessSwipe(SDirection s) {
  engine::Vec2 d = DirectionVector(s);
  // In the bonus run a vertical swipe becomes the zero vector, which CanJumpWithDirection refuses.
  // Made in mid-dash, it still replaces a swipe queued earlier, so the landing then starts no
  // jump.
  if (running_ && (s == SDirection::Up || s == SDirection::Down)) d = {};
  if (Moving()) {
    nextSwipeDirection_ = d;
    nextSwipeTimeout_ = kQueuedSwipeSeconds;
    return;
  }
  if (JumpWithDirection(d)) {
    if (gc()) gc()->ActivateLava(true);
    // The first jump cuts the arrival fade short and shows the player at full opacity.
    if (fadeTime_ > 0) {
      fadeTime_ = 0;
      UpdateOpacity(1);
    }
  }
}

// The rotation tells which surface the player clings to, and a jump into that surface is refused:
// 0 is the floor, 90 the right wall, 180 the ceiling, 270 the left wall. At an angle in between,
// as on a turning rotor, all four directions are allowed.
bool PlayerController::CanJumpWithDirection(engine::Vec2 d) const {
  const float z = transform().rotation();
  return (Near(d.y, 1) && !NearAngle(z, 180)) || (Near(d.x, -1) && !NearAngle(z, 270)) ||
         (Near(d.x, 1) && !NearAngle(z, 90)) || (Near(d.y, -1) && !NearAngle(z, 0));
}

bool PlayerController::JumpWithDirection(engine::Vec2 d) {
  if (!CanJumpWithDirection(d)) return false;
  // Leaves the carrier but keeps the world pose, so the dash starts from where the player is seen.
  if (engine::Transform* layer = gameLayer()) transform().SetParent(layer, true);
  onTimerWall = nullptr;
  onRotor = nullptr;
  AddEffect(jumpEffectTemplate, &transform(), {});
  SetMoveDirection(d);

  auto& random = engine::Service<engine::Random>();
  const engine::AudioClip* cry = jumpAudio;
  if (activeMaskIndex_ >= 1 && maskSoundCooldown_ <= 0 && random.Range(0, 10) == 0 &&
      static_cast<std::size_t>(activeMaskIndex_) < skinJumpAudios.size()) {
    cry = skinJumpAudios[static_cast<std::size_t>(activeMaskIndex_)];
    // The cooldown counts jumps, not seconds. Set to 10 and lowered to 9 at the end of this same
    // jump, it keeps the mask's cry out of the next nine.
    maskSoundCooldown_ = 10;
  }
  Play(cry, 1 + random.Value());
  --maskSoundCooldown_;
  return true;
}

void PlayerController::SetMoveDirection(engine::Vec2 d) {
  moveDirection_ = d;
  if (d == engine::Vec2{}) return;
  // A horizontal dash sets the facing as well, a vertical one keeps it. The rotations are those of
  // flight, and a plain landing adds 180: a dash to the right flies at -90 and ends at 90, an
  // upward one flies at 0 and ends at 180.
  if (d.x != 0) {
    UpdateScaleRotation(d.x, -90 * d.x);
  } else {
    UpdateScaleRotation(scaleX_, 90 * d.y - 90);
  }
  if (pSkin_) pSkin_->UpdatePlayerState(PlayerState::Jump);
  AttachTrail();
}

void PlayerController::FixedUpdate() {
  GameController* driver = gc();
  if (driver && driver->gamePaused()) return;
  // The flag costs a single physics step and clears itself.
  if (skipUpdate_) {
    skipUpdate_ = false;
    return;
  }
  const float dt = engine::Service<engine::Time>().fixedDeltaTime();
  engine::Vec2 p = transform().position();
  const engine::Vec2 step = moveDirection_ * moveSpeed_ * dt;
  if (Moving()) {
    if (trailController_) {
      // Taken before the ray is cast, because a landing in this step measures from here in
      // TrimTrailTo.
      trailFrom_ = p;
      trailFromLength_ = trailController_->length();
      trailController_->setLength(trailFromLength_ + moveSpeed_ * dt);
    }
    // The ray starts at the player's leading edge, half a tile ahead of its centre, so a hit means
    // that the edge would reach the object within this step.
    const engine::Vec2 origin = p + moveDirection_ * tileSize_ * 0.5f;
    const auto hit =
        engine::Service<engine::Physics>().Raycast(origin, moveDirection_, moveSpeed_ * dt, kRayMask);
    if (!hit) {
      p += step;
    } else {
      engine::GameObject& object = hit->collider->gameObject();
      const std::string& tag = object.tag();
      if (tag == "wall") {
        const auto* tile = object.GetComponent<GameSuperObject>();
        onRotor = tile && tile->rc ? &tile->rc->gameObject() : nullptr;
        if (onRotor) {
          StopByRotorBrick(object.transform(), hit->point);
        } else {
          StopByObjectTransform(object.transform(), true, false);
        }
        // The stop methods move the transform themselves. Reading it back matters, since the
        // setPosition at the end would otherwise return the player to where the step began.
        p = transform().position();
      } else if (tag == "platform") {
        const auto* brick = object.GetComponent<PlatformBrickController>();
        if (brick && brick->pController) {
          StopByPlatformBrick(object.transform(), hit->point, false, brick->pController->transform(),
                              brick->pController->moveDirection);
        }
        p = transform().position();
      } else if (tag == "spikes") {
        DamageByObject(object.transform(), PositionAlign::StopperWithShift, nullptr);
        p = transform().position();
      } else if (tag == "ice") {
        if (object.activeInHierarchy()) BreakIce(object);
        p += step;
      } else {
        p += step;
      }
    }
  }
  // The glide comes on top of the dash, and also moves a player that stands still on a wall.
  if (running_ && pSkin_ && !pSkin_->disabled()) p.y += runSpeed_ * dt;
  transform().setPosition(p);
}

void PlayerController::TrimTrailTo(engine::Vec2 target) {
  if (!trailController_) return;
  // Along the dash only: the bonus run's glide moves the player across it, and that is no part of the trail.
  const float covered = std::max(engine::Dot(target - trailFrom_, moveDirection_), 0.0f);
  // Sets the length afresh instead of subtracting: with 0.30 at the start of the step and a target
  // 0.05 ahead, the trail ends at 0.35, whatever the step had added.
  trailController_->setLength(trailFromLength_ + covered);
}

void PlayerController::AddLandingEffect() {
  // The effect shares the player's parent and takes its local position and rotation, so call this
  // only once the landing's final pose and parent are set.
  engine::GameObject* effect =
      AddEffect(landingEffectTemplate, transform().parent(), transform().localPosition());
  if (!effect) return;
  effect->transform().setLocalRotation(transform().localRotation());
  if (auto* picture = effect->GetComponentInChildren<engine::SpriteRenderer>()) {
    picture->setColor(gc() ? gc()->activeColor() : engine::Color::White());
  }
}

void PlayerController::StopByObjectTransform(engine::Transform& objTransform, bool updatePlayerState,
                                             bool setStopperPosition) {
  if (Stopped()) return;
  engine::Vec2 target = objTransform.position();
  // The player ends one tile short of the obstacle, which puts it back on the grid: dashing right
  // at a wall at x = 1.20 with tiles of 0.12, it stops at 1.08.
  if (!setStopperPosition) target -= moveDirection_ * tileSize_;
  TrimTrailTo(target);
  // During the bonus run the glide has taken the player off the rows, so its own height is kept.
  if (running_) target.y = transform().position().y;
  transform().setPosition(target);
  if (gc()) gc()->PlayerLandedWithDirection(moveDirection_);
  DetachTrail();
  UpdateScaleRotation(scaleX_, rotationZ_ + 180);
  if (gc() && gc()->prevPlayerPosition()) gc()->prevPlayerPosition()->SetActive(false);
  if (updatePlayerState) {
    // The checkpoint must be saved after the player is placed and turned, and before a queued
    // swipe below can send it off again.
    if (gc()) gc()->SavePrevPosition(*this);
    AddLandingEffect();
    Play(landAudio);
  }
  if (pSkin_) pSkin_->UpdatePlayerState(running_ ? PlayerState::Run : PlayerState::Idle);
  runSpeed_ = running_ ? kRunGlideSpeed : 0;
  // Cleared this late because the steps above still need the dash direction, yet before the queued
  // jump, whose new direction it would otherwise wipe out.
  moveDirection_ = {};
  if (nextSwipeTimeout_ > 0) {
    JumpWithDirection(nextSwipeDirection_);
    nextSwipeTimeout_ = 0;
  }
}

void PlayerController::StopByRotorBrick(engine::Transform& objTransform, engine::Vec2 point) {
  if (Stopped()) return;
  auto* rotor = onRotor ? onRotor->GetComponent<RotorController>() : nullptr;
  const auto toFrame = rotor ? rotor->transform().localToWorld().Inverse() : std::nullopt;
  // With no rotor component, or a rotor matrix that cannot be inverted, the brick is treated as a
  // plain wall.
  if (!toFrame) {
    StopByObjectTransform(objTransform, true, false);
    return;
  }
  // The dash ends where its leading edge met the group. In a turn the brick stands off the grid, so its
  // position says less about that than the point the ray met; the trail is left behind there, on the dash's
  // line.
  const engine::Vec2 from = transform().position();
  // The centre stops half a tile before the point: a point 0.08 ahead and a half tile of 0.06
  // leave 0.02 to travel. A point nearer than half a tile leaves the player where it is, never
  // behind.
  const engine::Vec2 dashEnd =
      from + moveDirection_ * std::max(engine::Dot(point - from, moveDirection_) - tileHalfSize_, 0.0f);
  TrimTrailTo(dashEnd);
  if (trailController_) trailController_->transform().setPosition(dashEnd);
  DetachTrail();

  // The landing is worked out in the rotor's frame, where its bricks keep their places on the grid whatever
  // angle a turn has reached: the player goes one tile out from the face the ray met, so that the rest of
  // the turn carries it flush onto that face at a quarter turn. The brick itself need not move for that.
  engine::Transform& frame = rotor->transform();
  // The rotor's own block is the origin of its frame.
  const engine::Vec2 brickAt =
      &objTransform == &frame ? engine::Vec2{} : toFrame->MapPoint(objTransform.position());
  engine::Vec2 side = kFaceSides[0];
  float nearest = std::numeric_limits<float>::max();
  for (const engine::Vec2 s : kFaceSides) {
    // Face centres are taken to world space, where the hit point is given, and the nearest one
    // wins.
    const engine::Vec2 away = frame.localToWorld().MapPoint(brickAt + s * tileHalfSize_) - point;
    if (const float d2 = engine::Dot(away, away); d2 < nearest) {
      nearest = d2;
      side = s;
    }
  }
  engine::Transform* parent = transform().parent();
  // The rotor is the parent only while the pose is set in its frame; the former parent then
  // returns with the world pose kept.
  transform().SetParent(&frame, true);
  // For a brick at (0.24, 0) met on its top face, with tiles of 0.12, this gives (0.24, 0.12).
  transform().setLocalPosition(brickAt + side * tileSize_);
  if (gc()) gc()->PlayerLandedWithDirection(side);
  // A counter-clockwise rotor is mirrored: facing its direction, the player shows its normal facing.
  UpdateScaleRotation(static_cast<float>(rotor->direction), side.y != 0 ? 90 - 90 * side.y : -90 * side.x);
  transform().SetParent(parent, true);

  if (gc() && gc()->prevPlayerPosition()) gc()->prevPlayerPosition()->SetActive(false);
  AddLandingEffect();
  SettleOnBrick();
}

void PlayerController::SettleOnBrick() {
  if (gc()) gc()->SavePrevPosition(*this);
  if (pSkin_) pSkin_->UpdatePlayerState(PlayerState::Idle);
  moveDirection_ = {};
  Play(landAudio);
  if (nextSwipeTimeout_ > 0) {
    JumpWithDirection(nextSwipeDirection_);
    nextSwipeTimeout_ = 0;
  }
}

void PlayerController::StopByPlatformBrick(engine::Transform& objTransform, engine::Vec2 point,
                                           bool usePlatformDirection, engine::Transform& platform,
                                           engine::Vec2 platformDirection) {
  (void)point;
  if (Stopped()) return;
  // With usePlatformDirection the player lands on the platform's leading side instead of the side
  // it dashed at: a platform going right with its brick at x = 0.60 puts the player at 0.72.
  const engine::Vec2 d = usePlatformDirection ? -platformDirection : moveDirection_;
  const engine::Vec2 target = objTransform.position() - d * tileSize_;
  TrimTrailTo(target);
  transform().setPosition(target);
  // As a child of the platform the player travels with it, and OnPlatform holds until the next
  // jump returns it to the layer.
  transform().SetParent(&platform, true);
  if (gc()) gc()->PlayerLandedWithDirection(d);
  DetachTrail();
  // Also true for a platform that comes head-on, since its reversed direction equals the dash; the
  // usual half turn is then right.
  if (d == moveDirection_) {
    UpdateScaleRotation(scaleX_, rotationZ_ + 180);
  } else {
    float facing = 0;
    float rotation = 0;
    // The feet go against the leading side: 0 on a platform going up, 180 going down, -90 going
    // right, 90 going left. The facing comes from the part of the dash that runs along that side.
    if (platformDirection.y != 0) {
      rotation = 90 - 90 * platformDirection.y;
      facing = platformDirection.y * moveDirection_.x;
    } else {
      rotation = -90 * platformDirection.x;
      facing = -platformDirection.x * moveDirection_.y;
    }
    // A platform overtaking a player that dashes along its own axis gives no side; keep the facing.
    if (facing == 0) facing = scaleX_;
    UpdateScaleRotation(facing, rotation);
  }
  SettleOnBrick();
}

void PlayerController::ResetState(PlayerState state) {
  engine::LogInfo("Player ResetState");
  // The trail, the dash, a queued swipe and waiting contacts are all dropped, so nothing from
  // before the reset acts after it.
  if (trailController_) {
    trailController_->Remove();
    trailController_ = nullptr;
  }
  onTimerWall = nullptr;
  running_ = false;
  runSpeed_ = 0;
  moveDirection_ = {};
  nextSwipeTimeout_ = 0;
  skipUpdate_ = false;
  colliders_.clear();
  if (!pSkin_) CreateSkin();
  if (pSkin_) pSkin_->UpdatePlayerState(state);
  if (state == PlayerState::Arrive) {
    UpdateOpacity(0);
    FadeTo(1, kArrivalFadeSeconds);
  }
}

void PlayerController::SetIdle() {
  if (pSkin_) pSkin_->UpdatePlayerState(PlayerState::Idle);
}

void PlayerController::Update() {
  GameController* driver = gc();
  if (driver && driver->gamePaused()) return;
  const float dt = deltaTime();
  if (nextSwipeTimeout_ > 0) nextSwipeTimeout_ -= dt;
  UpdateLook();

  // The lava test. A shield just spent on the lava makes it retreat; until it has, it cannot kill.
  if (driver && lavaTransform && !driver->lavaRetreating() &&
      lavaTransform->position().y > transform().position().y - tileHalfSize_) {
    // Lava touches once it rises above the player's lower edge: with the player at y = 1.00 and a
    // half tile of 0.06, above 0.94.
    DamageByObject(*lavaTransform, PositionAlign::Lava, nullptr);
  }
  if (playNewZoneLandingTimeOut_ > 0) {
    playNewZoneLandingTimeOut_ -= dt;
    // Plays once, on the frame the timer runs out; after that the outer test fails.
    if (playNewZoneLandingTimeOut_ <= 0) Play(newZoneEndAudio);
  }
  if (srShield_ && driver) {
    srShield_->setColor(driver->dotColor());
    // Only the tint changes. The skin keeps its own alpha, so a running fade is not undone.
    if (pSkin_ && pSkin_->sr()) pSkin_->sr()->setColor(driver->dotColor().WithAlpha(pSkin_->sr()->color().a));
  }
  for (auto [pitch, delay] :
       {std::pair{&coinPitch_, &coinPitchDelay_}, std::pair{&dotPitch_, &dotPitchDelay_},
        std::pair{&icePitch_, &icePitchDelay_}, std::pair{&tramplinPitch_, &tramplinPitchDelay_}}) {
    // A pitch falls back to 1 when its delay has run out.
    if (*delay > 0) *delay -= dt;
    if (*delay <= 0) *pitch = 1;
  }
  // A contact handled here may queue none, but it may deactivate the player; keep to the list as it was.
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    // A collider whose handle has become empty since it was queued is skipped.
    if (engine::Collider* other = colliders_[i].get()) ProcessCollider(*other);
  }
  // Clearing keeps the room reserved in Start, so later contacts need no new allocation up to that
  // number.
  colliders_.clear();
}

}  // namespace game
