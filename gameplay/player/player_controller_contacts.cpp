/*
 * Turns the climber's trigger contacts into outcomes. A contact arrives in OnTriggerEnter, which
 * either puts it aside in colliders_ or hands it to ProcessCollider; that picks one branch by the
 * object's tag and counts a pickup, moves the climber or passes a hazard on to DamageByObject.
 * There the shield decides between a bounce back and a death, and after a death Resurect rebuilds
 * the climber from the checkpoint marker. The run driver from gc() and the skin may both be
 * absent, so nearly every use of them is guarded.
 */
#include <array>
#include <cmath>
#include <cstdio>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "frontend/state/game_state_controller.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/teeth_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/player/player_skin.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/world_objects.h"

namespace game {
namespace {

constexpr float kPickupPitchStep = 0.02f;
constexpr float kPickupPitchDelay = 0.1f;
constexpr float kTramplinPitchDelay = 0.3f;
constexpr float kNewZoneTrail = 2;
constexpr float kNewZoneLandingDelay = 1.2f;

bool Removed(const engine::GameObject& object) {
  return WorldObjects::Removed(object);
}

// What killed the climber and where the two stood, so that a death nobody saw coming can be traced from the
// log. Formatted on the stack: a death in play allocates nothing.
void LogDeath(const engine::Transform& climber, const engine::GameObject& killer) {
  // Tested before anything is formatted, so a death costs nothing here while debug lines are off.
  if (!engine::DebugLinesWanted()) return;
  const std::string& tag = killer.tag();
  const engine::Vec2 at = killer.transform().position();
  const engine::Vec2 self = climber.position();
  std::array<char, 256> line{};
  // snprintf cuts the text at 255 characters and a terminator, so a long object name shortens the
  // line instead of overrunning the buffer.
  std::snprintf(line.data(), line.size(), "Death by %s \"%s\" at (%.3f, %.3f), the climber at (%.3f, %.3f)",
                tag.empty() ? "untagged" : tag.c_str(), killer.name().c_str(), at.x, at.y, self.x, self.y);
  engine::LogDebug(line.data());
}

}  // namespace

// The tags whose contacts OnTriggerEnter queues in colliders_ instead of handling inside the
// physics callback.
bool PlayerController::IsColliderDot(std::string_view tag) {
  return tag == "star" || tag == "dot" || tag == "coin" || tag == "ice" || tag == "mSpikes";
}

// Raises the pitch before playing, so a quick series climbs: from 1, three pickups sound at 1.02,
// 1.04 and 1.06. Pitch and delay come by reference because dots, coins, ice and tramplins each
// keep their own pair, and each play starts that pair's delay again.
void PlayerController::PlayRising(const engine::AudioClip* clip, float& pitch, float& delay,
                                  float delayTime) {
  pitch += kPickupPitchStep;
  delay = delayTime;
  Play(clip, pitch);
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
  if (IsColliderDot(other.gameObject().tag())) {
    // Queued whether or not the skin is shown, unlike the other tags, whose contacts are dropped
    // while the skin is missing or hidden, as after ReachTheExit or in the first moments after
    // Resurect.
    colliders_.emplace_back(other);
  } else if (pSkin_ && pSkin_->gameObject().activeSelf()) {
    ProcessCollider(other);
  }
}

// Has no skin check, so bricks and timer walls still react to a climber whose skin is hidden.
void PlayerController::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.tag() == "closeBrick") {
    WorldObjects::RemoveWithEffect(object);
  } else if (object.tag() == "timerWall") {
    // Passed through, it shuts behind the player. A bump into a shut one ends a contact too, and must neither
    // sound it again nor start its time over.
    if (!WorldObjects::TimerWallActivated(object)) WorldObjects::ActivateTimerWall(object);
  }
}

// Leaves the checks to its caller: ProcessCollider first makes sure that the climber is not on a
// platform and that the ice is not already being removed.
void PlayerController::BreakIce(engine::GameObject& ice) {
  if (gc()) gc()->ShakeGameWithRotation(1, false);
  PlayRising(iceAudio, icePitch_, icePitchDelay_, kPickupPitchDelay);
  WorldObjects::RewardAndRemove(ice);
}

// Handles one contact in exactly one branch. Freeze and shield are read once at the top, so ending
// the shield inside a branch does not change the choice already made. Where both count, freeze is
// tested first and the shield is kept. Spikes, fish and bats have no shield case here because
// DamageByObject tests the shield itself.
void PlayerController::ProcessCollider(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  const std::string& tag = object.tag();
  GameController* driver = gc();
  const bool freeze = driver && driver->IsPowerupActive(Powerup::Freeze);
  const bool shield = shieldActive();
  auto shake = [driver](float amplitude) {
    if (driver) driver->ShakeGameWithRotation(amplitude, false);
  };
  auto endShield = [driver] {
    if (driver) driver->ActivatePowerup(Powerup::Shield, false, 0);
  };

  if (tag == "dot") {
    // An object on its way out can be touched again; this test has to come before the count, or
    // one dot would be counted twice.
    if (Removed(object)) return;
    dm_->setStageDotsCollected(dm_->stageDotsCollected() + 1);
    PlayRising(dotAudio, dotPitch_, dotPitchDelay_, kPickupPitchDelay);
    WorldObjects::RewardAndRemove(object);
  } else if (tag == "coin") {
    if (Removed(object)) return;
    // A coin raises the same counter as a dot, so coins take part in the all-dots comparison when
    // the stage is completed.
    dm_->setStageDotsCollected(dm_->stageDotsCollected() + 1);
    shake(0.3f);
    PlayRising(coinAudio, coinPitch_, coinPitchDelay_, kPickupPitchDelay);
    WorldObjects::RewardAndRemove(object);
  } else if (tag == "star") {
    if (Removed(object)) return;
    dm_->setStageStarsCollected(dm_->stageStarsCollected() + 1);
    shake(1);
    Play(starAudio);
    WorldObjects::RemoveWithEffect(object);
  } else if (tag == "powerup") {
    if (Removed(object)) return;
    shake(1);
    WorldObjects::RewardAndRemove(object);
  } else if (tag == "ice") {
    // Ice breaks only under a moving climber; one standing on a platform leaves it whole.
    if (OnPlatform() || Removed(object)) return;
    BreakIce(object);
  } else if (tag == "exit") {
    ReachTheExit(object);
  } else if (tag == "bonusDoor" || tag == "zoneExit") {
    // A row of exits touched in one step counts once: leaving takes the whole row.
    if (Removed(object)) return;
    // A zone exit leads out of the bonus zone only while one is active; otherwise it changes the
    // zone, and a bonus door always takes the other path.
    if (tag == "zoneExit" && driver && driver->BonusZoneActive() >= 1) {
      LeaveBonusZone(object);
    } else {
      EnterNewZone(object);
    }
  } else if (tag == "portal") {
    // A climber at rest next to a portal is left where it is; only a dash goes through.
    if (Moving()) TeleportWithPortal(object);
  } else if (tag == "tramplin") {
    if (Moving()) ChangeDirectionWithTramplin(object, WorldObjects::TramplinDirection(object));
  } else if (tag == "timerWall") {
    // Noted before the stop and dropped again if the wall is still open, so passing an open wall
    // also clears a wall held from before.
    onTimerWall = object;
    if (WorldObjects::TimerWallActivated(object)) {
      StopByObjectTransform(object.transform(), true, false);
    } else {
      onTimerWall = nullptr;
    }
  } else if (tag == "prevPos") {
    // The stop is followed by an exact copy of the marker's place. The parent has to be set before
    // the local position, which is relative to it.
    StopByObjectTransform(object.transform(), false, false);
    transform().SetParent(object.transform().parent(), true);
    transform().setLocalPosition(object.transform().localPosition());
    transform().setRotation(object.transform().rotation());
    if (auto* marker = object.GetComponent<PlayerPrevStateController>()) {
      onTimerWall = marker->onTimerWall;
      // The wall the climber clung to at the checkpoint may have opened since; it is shut again so
      // that the climber returns to the same situation.
      if (onTimerWall && !WorldObjects::TimerWallActivated(*onTimerWall)) {
        WorldObjects::ActivateTimerWall(*onTimerWall);
      }
    }
  } else if (tag == "mSpikes") {
    WorldObjects::ActivateMSpikes(object);
  } else if (tag == "lightBallTrigger") {
    WorldObjects::RemoveWithEffect(object);
  } else if (tag == "spikesM") {
    if (freeze) {
      WorldObjects::RemoveWithEffect(object);
    } else {
      DamageByObject(object.transform(), PositionAlign::Stopper, nullptr);
    }
  } else if (tag == "spikes") {
    // Spikes hurt only a climber that is not on a platform. The death effect goes one tile short
    // of them, on the side the climber came from.
    if (!OnPlatform()) DamageByObject(object.transform(), PositionAlign::StopperWithShift, nullptr);
  } else if (tag == "fishSpikes") {
    if (!freeze) DamageByObject(object.transform(), PositionAlign::Player, nullptr);
  } else if (tag == "bat") {
    if (freeze) {
      shake(1);
      WorldObjects::RemoveWithEffect(object);
    } else {
      // The bat is passed as the killer, so the run driver remembers it and removes it when the
      // player is revived. The other hazards pass null.
      DamageByObject(object.transform(), PositionAlign::Player, &object);
    }
  } else if (tag == "teeth") {
    if (freeze) {
      WorldObjects::RemoveWithEffect(object);
    } else if (shield) {
      endShield();
      WorldObjects::RemoveWithEffect(object);
    } else {
      // Caught in the teeth: the revive brings the climber back there.
      const engine::Transform& teeth = object.transform();
      // The parent's offset is added to turn the teeth's local position into one in the space
      // around that parent; without a parent the offset is zero.
      const engine::Vec2 parentAt = teeth.parent() ? teeth.parent()->localPosition() : engine::Vec2{};
      transform().setLocalPosition(teeth.localPosition() + parentAt);
      const auto* jaws = object.GetComponent<TeethController>();
      // A direction.x of 1 turns the climber to 90 degrees, -1 to -90, and 0 or a missing
      // controller leaves it upright.
      transform().setRotation(90 * (jaws ? jaws->direction.x : 0));
      // Has to come before DamageByObject, which moves the climber to the game layer: the marker
      // takes the parent and place the climber has now. GameController::SaveGame later clears
      // teeth within two tiles of height, so the revive does not land in them.
      if (driver) driver->SavePrevPosition(*this);
      DamageByObject(object.transform(), PositionAlign::Player, nullptr);
    }
  } else if (tag == "snake") {
    if (freeze || shield) {
      shake(1);
      // With freeze running the snake goes at no cost; the shield is spent only when it alone
      // protected the climber.
      if (!freeze) endShield();
      if (SnakeController* snake = SnakeController::Owner(object)) snake->RemoveWithEffect(true);
    } else {
      DamageByObject(object.transform(), PositionAlign::Player, nullptr);
    }
  } else if (tag == "bullet") {
    if (shield) {
      endShield();
      WorldObjects::RemoveWithEffect(object);
    } else {
      DamageByObject(object.transform(), PositionAlign::Player, nullptr);
    }
  } else if (tag == "lightBall") {
    if (shield) {
      // The ball is reset rather than removed, so it stays part of the level after the shield has
      // taken the hit.
      WorldObjects::ResetLightBall(object);
      endShield();
    } else {
      DamageByObject(object.transform(), PositionAlign::Player, nullptr);
    }
  } else if (tag == "rock") {
    if (shield) {
      // With its collider off the rock stays in place but cannot touch the climber a second time,
      // now that the shield is gone.
      other.setEnabled(false);
      endShield();
      if (driver) driver->InvertLava();
    } else {
      DamageByObject(object.transform(), PositionAlign::Player, nullptr);
    }
  }
}

// Ends in a death or, with a shield, in a bounce. A death logs, tells the run driver, leaves an
// effect and switches the climber off. A bounce spends the shield, inverts the lava and sends the
// climber back the way it came.
void PlayerController::DamageByObject(engine::Transform& objTransform, PositionAlign positionAlign,
                                      engine::GameObject* killer) {
  // A death deactivates the climber, so a second hazard touched in the same step stops here and
  // does not count another death.
  if (!gameObject().activeInHierarchy()) return;
  GameController* driver = gc();
  if (!shieldActive()) {
    LogDeath(transform(), killer ? *killer : objTransform.gameObject());
    if (GameStateController::instance) GameStateController::instance->setTouchesEnabled(false);
    if (driver) driver->ProcessPlayerDeath(killer);
    // Moved to the game layer before parent and position are read below, so the effect at the
    // climber's own place is put in the layer's space and not on whatever the climber was riding.
    if (engine::Transform* layer = gameLayer()) transform().SetParent(layer, true);

    engine::Transform* parent = transform().parent();
    engine::Vec2 at = transform().localPosition();
    switch (positionAlign) {
      case PositionAlign::Stopper:
        parent = objTransform.parent();
        at = objTransform.localPosition();
        break;
      case PositionAlign::StopperWithShift:
        parent = objTransform.parent();
        // On a dash to the right, (1, 0), with spikes five tiles along, the effect appears at four
        // tiles.
        at = objTransform.localPosition() - moveDirection_ * tileSize_;
        break;
      case PositionAlign::Player:
        break;
      case PositionAlign::Lava:
        parent = objTransform.parent();
        // Keeps the climber's x but takes the height from the lava, half a tile above its
        // position.
        at = {transform().localPosition().x, objTransform.localPosition().y + tileHalfSize_};
        break;
    }
    AddEffect(deathEffectTemplate, parent, at);
    // The trail is a child of the climber, so it has to be let go before the deactivation below,
    // which would hide it; detached, it shrinks away on its own.
    DetachTrail();
    gameObject().SetActive(false);
    Play(deathAudio);
    return;
  }

  if (driver) {
    driver->ActivatePowerup(Powerup::Shield, false, 0);
    driver->InvertLava();
  }
  DetachTrail();
  // A climber already at rest has nothing to turn back from: it loses the shield and stays put.
  if (Stopped()) return;
  // Shown so that the climber, now flying back, has the checkpoint to stop at.
  if (driver && driver->prevPlayerPosition()) driver->prevPlayerPosition()->SetActive(true);
  SetMoveDirection(-moveDirection_);
  engine::Vec2 p = transform().position();
  const engine::Vec2 hazard = objTransform.position();
  // The direction is already reversed here. Hitting a hazard at x = 3 while moving right, with a
  // tile of 1, gives direction -1 and x = 2, the side the climber came from. Only the axis of the
  // dash is corrected.
  if (moveDirection_.y == 0) {
    p.x = hazard.x + moveDirection_.x * tileSize_;
  } else {
    p.y = hazard.y + moveDirection_.y * tileSize_;
  }
  transform().setPosition(p);
}

// Repeated calls with the same value change nothing, because shield_ itself marks whether the
// shield is running. The renderer handle is cleared together with it.
void PlayerController::SetShieldActive(bool isActive) {
  if (isActive && !shield_) {
    shield_ = AddEffect(shieldTemplate, &transform(), {});
    if (shield_) {
      srShield_ = shield_->GetComponentInChildren<engine::SpriteRenderer>();
    } else {
      // Without a picture the shield still has to count as running.
      shield_ = gameObject().AddChild("shield");
    }
  } else if (!isActive && shield_) {
    WorldObjects::ReturnWithoutEffect(*shield_);
    shield_ = nullptr;
    srShield_ = nullptr;
    // Puts the main colour back but keeps the current alpha, so a fade in progress goes on
    // undisturbed.
    if (pSkin_ && pSkin_->sr()) pSkin_->sr()->setColor(mainColor.WithAlpha(pSkin_->sr()->color().a));
  }
}

// Hides only the skin, not the whole climber; OnTriggerEnter then ignores the contacts it would
// pass on. The run driver shows the results after its own delay.
void PlayerController::ReachTheExit(engine::GameObject& exit) {
  AddEffect(portalEterEffectTemplate, exit.transform().parent(), exit.transform().localPosition());
  DetachTrail();
  moveDirection_ = {};
  if (pSkin_) pSkin_->gameObject().SetActive(false);
  Play(exitAudio);
  if (gc()) gc()->ProcessStageCompleted();
}

// Serves both a bonus door and a zone exit. The door is removed last because CreateBonusZone still
// needs it; a zone exit is not removed here.
void PlayerController::EnterNewZone(engine::GameObject& doorOrExit) {
  if (pSkin_) pSkin_->UpdatePlayerState(PlayerState::LongJump);
  if (trailController_) trailController_->setLengthMax(kNewZoneTrail);
  const bool door = doorOrExit.tag() == "bonusDoor";
  if (GameController* driver = gc()) {
    if (door) {
      driver->CreateBonusZone(doorOrExit);
    } else {
      driver->ChangeZone();
    }
  }
  Play(newZoneStartAudio);
  playNewZoneLandingTimeOut_ = kNewZoneLandingDelay;
  if (door) WorldObjects::RemoveWithEffect(doorOrExit);
}

void PlayerController::LeaveBonusZone(engine::GameObject& exit) {
  AddEffect(jumpEffectTemplate, &transform(), {});
  SetMoveDirection({0, 1});
  const engine::Vec2 exitAt = exit.transform().position();
  // One tile above the exit and heading up, the climber is clear of the row before bricks close
  // it.
  transform().setPosition(exitAt + engine::Vec2{0, tileSize_});
  if (GameController* driver = gc()) {
    driver->CloseZoneWithBricks(exit.transform().localPosition().y);
    driver->DeactivateBonusZone();
  }
  // The exit's row holds several exit tiles; all of them go.
  zoneExits_.clear();
  engine::ForEachObjectWithTag("zoneExit",
                               [this](engine::GameObject& other) { zoneExits_.push_back(&other); });
  for (engine::GameObject* other : zoneExits_) {
    if (std::abs(other->transform().position().y - exitAt.y) < 1e-4f) WorldObjects::RemoveWithEffect(*other);
  }
}

// Does nothing for a portal without a partner or paired with itself. The direction is kept, so the
// dash goes on from the far side.
void PlayerController::TeleportWithPortal(engine::GameObject& portal) {
  engine::GameObject* partner = WorldObjects::PortalPartner(portal);
  if (!partner || partner == &portal) return;
  AddEffect(portalEterEffectTemplate, portal.transform().parent(), portal.transform().localPosition());
  AddEffect(portalEterEffectTemplate, partner->transform().parent(), partner->transform().localPosition());
  DetachTrail();
  const engine::Transform& q = partner->transform();
  // Adds the offset of the partner's parent unless that is the game layer itself. A partner at (2,
  // 0) in a section at (0, 30), reached by a dash to the right with a tile of 1, puts the climber
  // at (3, 30), one tile past the portal.
  const engine::Vec2 qParent =
      q.parent() && q.parent() != gameLayer() ? q.parent()->localPosition() : engine::Vec2{};
  transform().setLocalPosition(q.localPosition() + qParent + moveDirection_ * tileSize_);
  Play(portalAudio);
  skipUpdate_ = true;
}

void PlayerController::ChangeDirectionWithTramplin(engine::GameObject& tramplin, engine::Vec2 t) {
  // Read before the stop, so the answer describes the incoming dash whatever the stop does to the
  // direction.
  const bool horizontal = std::abs(moveDirection_.y) < 1e-4f;
  StopByObjectTransform(tramplin.transform(), false, true);
  // The dash turns by a right angle: with t = (1, -1) a horizontal dash leaves downwards and a
  // vertical one leaves to the right.
  SetMoveDirection(horizontal ? engine::Vec2{0, t.y} : engine::Vec2{t.x, 0});
  WorldObjects::ActivateTramplin(tramplin);
  PlayRising(tramplinAudio, tramplinPitch_, tramplinPitchDelay_, kTramplinPitchDelay);
}

// Puts the climber back at the marker with its wall and rotor, clears trails left on it, then
// hides the skin behind the save effect. GameController::Revive activates the climber first.
// Without a marker it revives where it is.
void PlayerController::Resurect() {
  GameController* driver = gc();
  if (engine::GameObject* marker = driver ? driver->prevPlayerPosition() : nullptr) {
    transform().SetParent(marker->transform().parent(), true);
    transform().setLocalPosition(marker->transform().localPosition());
    transform().setRotation(marker->transform().rotation());
    if (auto* state = marker->GetComponent<PlayerPrevStateController>()) {
      onTimerWall = state->onTimerWall;
      if (onTimerWall && !WorldObjects::TimerWallActivated(*onTimerWall)) {
        WorldObjects::ActivateTimerWall(*onTimerWall);
      }
      onRotor = state->onRotor;
    }
  }
  // Walked from the last child to the first, so that returning a trail cannot shift children still
  // to be visited.
  for (int i = transform().childCount() - 1; i >= 0; --i) {
    engine::GameObject& child = transform().GetChild(i).gameObject();
    if (child.tag() == "playerTrail") WorldObjects::ReturnWithoutEffect(child);
  }
  if (trailController_) {
    WorldObjects::ReturnWithoutEffect(trailController_->gameObject());
    trailController_ = nullptr;
  }
  if (pSkin_) pSkin_->UpdatePlayerState(running_ ? PlayerState::Run : PlayerState::Idle);
  moveDirection_ = {};
  if (pSkin_) pSkin_->gameObject().SetActive(false);
  AddEffect(saveEffectTemplate, transform().parent(), transform().localPosition());
  // The skin stays hidden for 0.2 seconds under the save effect, and during that time hazards
  // handled directly by OnTriggerEnter cannot hurt the climber.
  Invoke(&PlayerController::EnablePlayerSkin, 0.2);
  Play(reviveAudio);
}

}  // namespace game
