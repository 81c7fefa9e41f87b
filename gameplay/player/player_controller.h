#pragma once

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "gameplay/player/player_skin.h"
#include "gameplay/player/player_state.h"
#include "gameplay/player/player_trail_controller.h"
#include "gameplay/run/s_direction.h"

namespace engine {
class AudioClip;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DataManager;
class GameController;
class SoundController;

// The masked climber. A swipe starts a dash that goes on at constant speed until a wall stops it, one ray
// per physics step as long as the step, so no tile is ever skipped; the character then clings to the tile
// in front of the wall until the next swipe. Contacts with tagged objects collect, kill, teleport, turn or
// end the stage. Its look (skin, trail, blink, fade) is in player_controller_look.cpp, its contacts in
// player_controller_contacts.cpp.
class PlayerController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static constexpr int kRayMask = 8704;  // layers 9 (solid tiles) and 13 (platform bricks)

  // ---- Movement (player_controller.cpp) ----

  bool Stopped() const { return moveDirection_ == engine::Vec2{}; }
  bool Moving() const { return !Stopped(); }
  bool OnPlatform() const;
  bool StoppedAndFree() const { return Stopped() && !OnPlatform(); }
  // In the game layer's frame, through its transform, so a turning carrier is taken into account.
  engine::Vec2 position() const;
  SDirection mDirection() const;
  engine::Vec2 moveDirection() const { return moveDirection_; }
  float runSpeed() const { return runSpeed_; }
  bool running() const { return running_; }
  void setRunning(bool running);
  float scaleX() const { return scaleX_; }
  float rotationZ() const { return rotationZ_; }

  void ProcessSwipe(SDirection s);
  bool CanJumpWithDirection(engine::Vec2 d) const;
  bool JumpWithDirection(engine::Vec2 d);
  void SetMoveDirection(engine::Vec2 d);
  void UpdateScaleRotation(float nScaleX, float nRotationZ);
  void StopByObjectTransform(engine::Transform& objTransform, bool updatePlayerState,
                             bool setStopperPosition);
  // A brick that the rotor in onRotor carries (or that rotor's own block), met by the dash ray at `point`.
  void StopByRotorBrick(engine::Transform& objTransform, engine::Vec2 point);
  // A moving platform (its object and its direction of travel) that the brick belongs to.
  void StopByPlatformBrick(engine::Transform& objTransform, engine::Vec2 point, bool usePlatformDirection,
                           engine::Transform& platform, engine::Vec2 platformDirection);
  void ResetState(PlayerState state);
  void SetIdle();

  // ---- Contacts, damage and death (player_controller_contacts.cpp) ----

  void ProcessCollider(engine::Collider& other);
  static bool IsColliderDot(std::string_view tag);
  void DamageByObject(engine::Transform& objTransform, PositionAlign positionAlign,
                      engine::GameObject* killer);
  void SetShieldActive(bool isActive);
  bool shieldActive() const { return static_cast<bool>(shield_); }
  void Resurect();
  void ReachTheExit(engine::GameObject& exit);
  // A portal without a partner lets the dash pass.
  void TeleportWithPortal(engine::GameObject& portal);
  void ChangeDirectionWithTramplin(engine::GameObject& tramplin, engine::Vec2 tramplinDirection);
  // An arcade bonus door or zone exit; the exit of a bonus zone.
  void EnterNewZone(engine::GameObject& doorOrExit);
  void LeaveBonusZone(engine::GameObject& exit);
  float dotPitch() const { return dotPitch_; }
  float coinPitch() const { return coinPitch_; }

  // ---- Look (player_controller_look.cpp) ----

  void CreateSkin();
  void UpdateOpacity(float a);
  void FadeTo(float opacity, float time);
  void BlinkWithColor(engine::Color bColor);
  void AttachTrail();
  void DetachTrail();
  void EnablePlayerSkin();
  PlayerSkin* skin() const { return pSkin_.get(); }
  PlayerTrailController* trail() const { return trailController_.get(); }
  float opacity() const;

  // ---- Set by the template ----

  engine::Color mainColor = engine::Color::White();
  engine::Handle<engine::Transform> lavaTransform;
  std::vector<ObjectRef> playerSkinsTemplates;
  ObjectRef jumpEffectTemplate;
  ObjectRef deathEffectTemplate;
  ObjectRef saveEffectTemplate;
  ObjectRef landingEffectTemplate;
  ObjectRef portalEterEffectTemplate;
  ObjectRef trailTemplate;
  ObjectRef shieldTemplate;
  std::vector<const engine::AudioClip*> skinJumpAudios;
  const engine::AudioClip* jumpAudio = nullptr;
  const engine::AudioClip* landAudio = nullptr;
  const engine::AudioClip* deathAudio = nullptr;
  const engine::AudioClip* newZoneStartAudio = nullptr;
  const engine::AudioClip* newZoneEndAudio = nullptr;
  const engine::AudioClip* portalAudio = nullptr;
  const engine::AudioClip* exitAudio = nullptr;
  const engine::AudioClip* tramplinAudio = nullptr;
  const engine::AudioClip* reviveAudio = nullptr;
  const engine::AudioClip* coinAudio = nullptr;
  const engine::AudioClip* dotAudio = nullptr;
  const engine::AudioClip* iceAudio = nullptr;
  const engine::AudioClip* starAudio = nullptr;

  // Carriers the player clings to; kept as plain objects until their kinds exist.
  ObjectRef onTimerWall;
  ObjectRef onRotor;

 private:
  // The end of a landing on a moving brick: the checkpoint, the idle look and sound, and a swipe that came
  // early.
  void SettleOnBrick();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  GameController* gc() const;
  SoundController* sc() const;
  engine::Transform* gameLayer() const;
  void Play(const engine::AudioClip* clip, float pitch = 1);
  void PlayRising(const engine::AudioClip* clip, float& pitch, float& delay, float delayTime);
  // An effect from the pool at a place in a parent's frame.
  engine::GameObject* AddEffect(const ObjectRef& effectTemplate, engine::Transform* parent, engine::Vec2 at);
  // The attached trail ends where the dash ends, at `target`.
  void TrimTrailTo(engine::Vec2 target);
  void AddLandingEffect();
  void BreakIce(engine::GameObject& ice);
  void UpdateLook();
  void UpdateBlink();

  engine::Handle<PlayerSkin> pSkin_;
  engine::Handle<PlayerTrailController> trailController_;
  // Where the dash stood when the trail had this length: a step's growth counts the whole step, and a landing
  // inside the step takes back what the dash did not cover.
  engine::Vec2 trailFrom_;
  float trailFromLength_ = 0;
  ObjectRef shield_;
  engine::Handle<engine::SpriteRenderer> srShield_;
  DataManager* dm_ = nullptr;

  engine::Vec2 moveDirection_;
  float moveSpeed_ = 5;
  float scaleX_ = 1;
  float rotationZ_ = 0;
  bool skipUpdate_ = false;
  std::vector<engine::Handle<engine::Collider>> colliders_;  // dots touched this step
  std::vector<engine::GameObject*> zoneExits_;               // a row's exits, kept with their room
  float runSpeed_ = 0;
  bool running_ = false;
  float coinPitch_ = 1, coinPitchDelay_ = 0;
  float dotPitch_ = 1, dotPitchDelay_ = 0;
  float icePitch_ = 1, icePitchDelay_ = 0;
  float tramplinPitch_ = 1, tramplinPitchDelay_ = 0;
  float fadeTimeFactor_ = 0, fadeTime_ = 0, fadePrev_ = 0, fadeDelta_ = 0;
  engine::Vec2 nextSwipeDirection_;
  float nextSwipeTimeout_ = 0;
  int activeMaskIndex_ = 0;
  float playNewZoneLandingTimeOut_ = 0;
  float tileSize_ = 0.12f;
  float tileHalfSize_ = 0.06f;
  bool blinkColor_ = false;
  std::array<float, 2> pColorAnimationTime_{0.1f, 0.2f};
  float pColorAnimationRestTime_ = 0;
  int pColorAnimationPhase_ = 0;
  engine::Color pColorAnimationTargetColor_;
  engine::Color pColorAnimationDeltaColor_;
  engine::Color pColor_ = engine::Color::White();
  int maskSoundCooldown_ = 5;
};

}  // namespace game
