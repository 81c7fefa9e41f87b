/*
 * Moves the camera and the lava in fixed steps and runs the power-ups from choice to expiry.
 * FixedUpdate places the camera before the lava because the lava takes its x from it; the lava's
 * exact height lives in lavaOffesetY_ and the object only shows it. ActivatePowerup both starts
 * and ends an effect, and UpdatePowerupTimers calls it when a time runs out, while
 * RemoveAllPowerups clears them without blink or sound. Freeze also acts through IsPowerupActive,
 * which the lava and the hazard countdowns ask.
 */
#include <cmath>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/lerp.h"
#include "engine/services/random.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/run_hud_role.h"
#include "gameplay/run/world_objects.h"

namespace game {
namespace {

constexpr float kLavaRetreatTiles = 10.5f;
constexpr float kLavaCatchUpTiles = 17;
constexpr float kLavaSlowTiles = 3;
constexpr float kStoryCameraRate = 10;
constexpr float kLavaGrowth = 0.01425f;
constexpr float kLavaGrowthTime = 30;
constexpr std::size_t kEndAudio = 5;
constexpr float kMostGlideSpeed = 20;
constexpr float kRunLookAhead = 0.6f;
constexpr float kWindAboveMachine = 1.42f;

}  // namespace

void GameController::setScoreMultiplier(int multiplier) {
  if (context_) context_->scoreMultiplier = multiplier;
  OnScoreMultiplierChanged.Raise(multiplier);
}

engine::Vec2 GameController::playerPosition() const {
  return playerController ? playerController->position() : engine::Vec2{};
}

// Gives a position in this layer's frame, with null standing for the player. A direct child needs
// no conversion; for others the world position goes through the layer's inverse, and if there is
// none the local position is used as it is.
engine::Vec2 GameController::LayerPosition(const engine::GameObject* object) const {
  if (!object) return playerPosition();
  const engine::Transform& at = object->transform();
  if (at.parent() == &transform()) return at.localPosition();
  const auto toLayer = transform().localToWorld().Inverse();
  return toLayer ? toLayer->MapPoint(at.position()) : at.localPosition();
}

// Negative while the lava is below the camera, and 0 also when either of them is missing.
float GameController::lavaHeight() const {
  if (!lava || !cTransform_) return 0;
  return lava->transform().localPosition().y - cTransform_->localPosition().y;
}

void GameController::FixedUpdate() {
  if (gamePaused() || !player) return;
  const float dt = engine::Service<engine::Time>().fixedDeltaTime();
  AddSectionIfNeeded();
  UpdateCamera(dt);
  UpdateLava(dt);
}

void GameController::UpdateCamera(float dt) {
  if (!cTransform_) return;
  engine::Transform& camera = *cTransform_;
  engine::Vec2 at = camera.localPosition();
  const engine::Vec2 target = playerPosition();
  if (stageIndex_ >= 0) {
    at = engine::Lerp(at, target, dt * kStoryCameraRate);
  } else {
    if (alignCameraX_) {
      // The glide to a bonus zone beside the shaft.
      alignCameraXSpeed_ = std::min(alignCameraXSpeed_ + 10 * dt, kMostGlideSpeed);
      const float step = alignCameraXSpeed_ * dt;
      // The glide ends when the rest fits in one step, which keeps the camera from passing the
      // target and swinging about it.
      if (std::abs(alignCameraXTarget_ - at.x) <= step) {
        at.x = alignCameraXTarget_;
        alignCameraX_ = false;
      } else {
        at.x += alignCameraXTarget_ > at.x ? step : -step;
      }
    } else {
      at.x = engine::Lerp(at.x, alignCameraXTarget_, dt * 20);
    }
    if (playerController && playerController->runSpeed() > 0) {
      // A running player looks further ahead.
      alignCameraOffsetY_ = playerController->running() ? std::min(alignCameraOffsetY_ + dt, kRunLookAhead)
                                                        : std::max(alignCameraOffsetY_ - 2 * dt, 0.0f);
      at.y = target.y + alignCameraOffsetY_;
    } else {
      cameraLerpSpeed_ = std::min(cameraLerpSpeed_ + dt, 1.0f);
      const float s = cameraLerpSpeed_;
      // The share covered per step grows with the square of s: 0.15 at 0, about 0.36 at 0.5 and 1
      // at 1, when the camera sits exactly on the player.
      at.y = engine::Lerp(at.y, target.y, 0.85f * s * s + 0.15f);
    }
  }
  camera.setLocalPosition(at);
  if (imageGameBg) imageGameBg->transform().setLocalPosition(at);
  if (wind && wind->activeSelf()) {
    engine::Vec2 windAt = at;
    if (bonusZoneActive_ == 1 && eolo) {
      const engine::Vec2 machine = eolo->transform().localPosition();
      // The wind stays at least 1.42 above the machine: with the machine at 10, a camera at 11
      // puts it at 11.42 and one at 12 puts it at 12.
      windAt = {machine.x, at.y - machine.y < kWindAboveMachine ? machine.y + kWindAboveMachine : at.y};
    }
    wind->transform().setLocalPosition(windAt);
  }
}

void GameController::UpdateLava(float dt) {
  if (lavaSpeedMax_ == 0) return;
  const float playerY = playerPosition().y;
  if (lavaInvert_) {
    // A bonus zone being built keeps the lava further down.
    const float target =
        playerY - (generateBonusSections_ ? kLavaCatchUpTiles : kLavaRetreatTiles) * tileSize_;
    // The target follows the player, so it is worked out anew each step. Lava already at or below
    // it ends the retreat without moving.
    if (lavaOffesetY_ > target) {
      lavaOffesetY_ -= lavaSpeedInverted * dt;
      if (lavaOffesetY_ <= target) {
        lavaOffesetY_ = target;
        lavaInvert_ = false;
      }
    } else {
      lavaInvert_ = false;
    }
  } else if (lavaActive()) {
    const float gap = playerY - lavaOffesetY_;
    float factor = 1;
    if (IsPowerupActive(Powerup::Freeze)) {
      factor = 0;
    } else if (gap < kLavaSlowTiles * tileSize_) {
      // Close behind the player the lava slows: full speed at three tiles, 0.75 at one and a half,
      // 0.5 at contact. With the lava above the player the factor falls further, to 0 at three
      // tiles.
      factor = (gap / (kLavaSlowTiles * tileSize_) + 1) * 0.5f;
    }
    const float step = factor * dt * lavaSpeed_;
    lavaOffesetY_ += step;
    if (lavaSpeed_ < lavaSpeedMax_) {
      // The growth shrinks as the speed rises and reaches zero at 0.01425 * 30 = 0.4275, so a
      // higher maximum is not reached by growth alone.
      lavaSpeed_ = std::min(lavaSpeed_ + dt * (kLavaGrowth - lavaSpeed_ / kLavaGrowthTime), lavaSpeedMax_);
    }
    // Keeps the lava within 17 tiles below the player, even while Freeze holds its own motion at
    // 0.
    if (gap - step > kLavaCatchUpTiles * tileSize_) lavaOffesetY_ = playerY - kLavaCatchUpTiles * tileSize_;
  }
  PlaceLava();
}

void GameController::PlaceLava() {
  if (!lava) return;
  const float cameraX = cTransform_ ? cTransform_->localPosition().x : 0;
  // Shown in whole hundredths, so 3.4567 becomes 3.45, while lavaOffesetY_ keeps the rest;
  // otherwise steps below a hundredth would be lost.
  lava->transform().setLocalPosition({cameraX, std::trunc(lavaOffesetY_ * 100) * 0.01f});
}

void GameController::ActivateLava(bool activate) {
  dm_->setEnergyUsed(true);
  if (activate && (tutorPart_ > 0 || bonusZoneActive_ > 0)) return;
  // A repeated call stops here, or the shot timers would gain a cycle each time rather than once
  // per change.
  if (!context_ || activate == context_->lavaActive) return;
  context_->lavaActive = activate;
  context_->shotTimerCannons += context_->shotCicleCannons;
  context_->shotTimerFishes += context_->shotCicleFishes;
}

float GameController::PowerupValue(Powerup powerup) const {
  const std::size_t i = Index(powerup);
  // A power-up without a duration, such as Coin Addict, has no share left.
  if (!context_ || i >= powerupTimeInit_.size() || powerupTimeInit_[i] <= 0) return 0;
  return context_->powerupTime[i] / powerupTimeInit_[i];
}

void GameController::UpdatePowerupTimers(float dt) {
  if (shieldCooldown_ > 0) shieldCooldown_ -= dt;
  if (zoneChanged_) return;
  auto& powerupTime = context_->powerupTime;
  for (std::size_t i = 0; i < powerupTime.size(); ++i) {
    if (powerupTime[i] <= 0) continue;
    powerupTime[i] -= dt;
    if (powerupTime[i] <= 0) ActivatePowerup(static_cast<Powerup>(i), false, 0);
  }
}

void GameController::PlayPowerupAudio(int index) {
  if (sc()) sc()->PlayAudioClip(powerupsAudios[static_cast<std::size_t>(index)], 1, 1, false);
}

void GameController::RestoreColorSetAfterFreeze() {
  if (stageIndex_ >= 0) {
    ResetActiveColorPair();
  } else if (!context_->mainColors.empty() && !context_->subColors.empty()) {
    // Past the first zone, the zone's set waits at the end of both lists.
    const bool first = currentZone_ == 0;
    context_->activeColorPair = {first ? context_->mainColors.front() : context_->mainColors.back(),
                                 first ? context_->subColors.front() : context_->subColors.back()};
  }
  context_->RestartColorCycles();
}

void GameController::ActivatePowerup(Powerup p, bool activate, float pwOffsetY) {
  const std::size_t i = Index(p);
  if (!context_ || i >= powerupTimeInit_.size()) return;
  auto& powerupTime = context_->powerupTime;
  if (activate) {
    switch (p) {
      case Powerup::Shield:
        if (playerController) playerController->SetShieldActive(true);
        break;
      case Powerup::CoinAddict:
        context_->dotsToCoinsCount = dm_->pwCoinAddictEffect();
        ChangeDotsToCoinsFromPosition(pwOffsetY);
        BlinkGameWithColor(yellowColor(), false);
        PlayPowerupAudio(1);
        // Coin Addict is measured in dots, not seconds, so it sets no time and leaves the HUD
        // alone.
        return;
      case Powerup::Freeze:
        generateSnakesSections_ = false;
        context_->activeColorPair = {context_->freezeColor, context_->freezeColor};
        context_->RestartColorCycles();
        RemoveMonkeys();
        break;
      case Powerup::ScoreBooster:
        setScoreMultiplier(LimitedSum(dm_->playerLevel(), dm_->powerupScoreAdd()));
        break;
      default:
        break;
    }
    // Picking up the same power-up again resets its time to full; what was left isn't added.
    powerupTime[i] = powerupTimeInit_[i];
    if (hud_) hud_->ActivatePowerup(p);
    BlinkGameWithColor(yellowColor(), false);
    PlayPowerupAudio(static_cast<int>(i));
    return;
  }

  switch (p) {
    case Powerup::ScoreBooster:
      setScoreMultiplier(dm_->playerLevel());
      break;
    case Powerup::Freeze:
      RestoreColorSetAfterFreeze();
      break;
    case Powerup::Shield:
      shieldCooldown_ = dm_->pwShieldCooldown();
      if (hud_) hud_->SetShieldButtonPressable(false);
      if (playerController) playerController->SetShieldActive(false);
      break;
    default:
      break;
  }
  powerupTime[i] = 0;
  BlinkGameWithColor(yellowColor(), false);
  PlayPowerupAudio(static_cast<int>(kEndAudio));
}

void GameController::RemoveAllPowerups() {
  if (!context_) return;
  auto& powerupTime = context_->powerupTime;
  for (std::size_t i = 0; i < powerupTime.size(); ++i) {
    if (powerupTime[i] <= 0) continue;
    powerupTime[i] = 0;
    switch (static_cast<Powerup>(i)) {
      case Powerup::ScoreBooster:
        setScoreMultiplier(dm_->playerLevel());
        break;
      case Powerup::Freeze:
        RestoreColorSetAfterFreeze();
        break;
      case Powerup::Shield:
        // Unlike a normal end, which starts the cooldown, this leaves the shield ready at once.
        shieldCooldown_ = 0;
        if (playerController) playerController->SetShieldActive(false);
        break;
      default:
        break;
    }
  }
}

void GameController::AddPowerup() {
  const std::int64_t total =
      std::int64_t{powerupAddictChance_} + powerupFreezeChance_ + powerupMagnetChance_ + powerupScoreChance_;
  if (total < 1 || !context_) return;
  std::int64_t pick = random_.Range(0, NarrowedInt(total));
  for (const auto& [powerup, weight] :
       {std::pair{Powerup::CoinAddict, powerupAddictChance_},
        std::pair{Powerup::Freeze, powerupFreezeChance_}, std::pair{Powerup::Magnet, powerupMagnetChance_},
        std::pair{Powerup::ScoreBooster, powerupScoreChance_}}) {
    // A weighted draw: with weights 10, 20, 30 and 40, a pick of 35 becomes 25, then 5, which is
    // under 30 and chooses Magnet.
    if (pick < weight) {
      context_->addPowerup = powerup;
      return;
    }
    pick -= weight;
  }
}

void GameController::ResetPowerupTimer() {
  if (context_) context_->addPowerup = Powerup::Undefined;
  powerupCooldownTime_ = powerupCooldown_ + engine::Service<engine::Random>().Value() * powerupCooldownVar_;
}

void GameController::ProcessDblTap() {
  if (tutorPart_ > 0 && tutorStage_ == TutorialStage::UseShield) DoNextTutorStep();
  // Tested after the step above, which may have changed tutorStage_.
  if (tutorStage_ != TutorialStage::UseShield && tutorStage_ != TutorialStage::Complete) return;

  const bool shieldRuns = IsPowerupActive(Powerup::Shield);
  if (!shieldRuns && shieldCooldown_ <= 0) {
    // Tutorial shields go before owned ones. With neither, the cooldown starts all the same, so
    // further double taps only blink until it is over.
    if (dm_->tutorShields() > 0) {
      dm_->setTutorShields(dm_->tutorShields() - 1);
    } else if (dm_->pwShieldsCount() > 0) {
      dm_->setPwShieldsCount(dm_->pwShieldsCount() - 1);
    } else {
      shieldCooldown_ = dm_->pwShieldCooldown();
      if (playerController) playerController->BlinkWithColor(activeColor());
      if (hud_) hud_->SetShieldButtonPressable(false);
      return;
    }
    ActivatePowerup(Powerup::Shield, true, 0);
  } else if (shieldCooldown_ > 0 && playerController) {
    playerController->BlinkWithColor(activeColor());
  }
}

void GameController::ApplyMaskPerks() {
  for (const MaskFeature& perk : dm_->MaskFeatures(dm_->activeMaskIndex())) {
    const float v = static_cast<float>(perk.value) / 100;
    // A perk for one power-up also shortens the wait shared by all: at 25, a weight of 8 becomes
    // 10 and the cooldown drops to three quarters.
    auto boost = [&](int& weight) {
      powerupCooldown_ *= 1 - v;
      powerupCooldownVar_ *= 1 - v;
      weight = LimitedInt((1 + v) * static_cast<float>(weight));
    };
    switch (perk.type) {
      case MaskFeatureType::MoreCoins:
        context_->coinChance *= 1 + v;
        context_->bonusCoinChance *= 1 + v;
        break;
      case MaskFeatureType::MoreAddicts:
        boost(powerupAddictChance_);
        break;
      case MaskFeatureType::MoreFreezes:
        boost(powerupFreezeChance_);
        break;
      case MaskFeatureType::MoreMagnets:
        boost(powerupMagnetChance_);
        break;
      case MaskFeatureType::MoreBoosters:
        boost(powerupScoreChance_);
        break;
      case MaskFeatureType::MoreBonusSections:
        zoneBonusCooldown_ *= 1 - v;
        zoneBonusCooldownVar_ *= 1 - v;
        break;
      case MaskFeatureType::NoSnakes:
        disableSnakes_ = true;
        break;
      case MaskFeatureType::NoMonkeys:
        disableMonkeys_ = true;
        break;
      case MaskFeatureType::None:
        break;
    }
  }
}

void GameController::ChangeDotsToCoinsFromPosition(float fromPositionY) {
  int& left = context_->dotsToCoinsCount;
  if (left <= 0) return;
  for (engine::GameObject* dot : engine::FindObjectsWithTag("dot")) {
    // Half a tile of tolerance takes in dots level with the start: with a tile of 0.2 and a start
    // at 3, those above 2.9 turn into coins.
    if (dot->transform().position().y <= fromPositionY - 0.5f * tileSize_) continue;
    if (levelLoader_) levelLoader_->AddCoinAtPosition(dot->transform().localPosition());
    WorldObjects::ReturnWithoutEffect(*dot);
    if (--left <= 0) break;
  }
}

}  // namespace game
