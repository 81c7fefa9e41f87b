/*
 * Runs one game from start to result. Awake and Start prepare it, StartGame resets the run's
 * state, and a negative stage index means arcade while others mean a story stage. A death leads
 * through a delayed dialog to either a revive or the defeat popup; reaching the exit leads to
 * StageCompleted, and both ways out store results through SaveGameResults. Flags such as
 * energySpent_ and resultsSaved_ keep energy and results from being booked twice along these
 * paths.
 */
#include "gameplay/run/game_controller.h"

#include <cmath>
#include <cstdio>

#include "ads/plugin_manager.h"
#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/services/random.h"
#include "frontend/state/game_state_controller.h"
#include "gameplay/objects/gates_controller.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/run/run_hud_role.h"
#include "gameplay/run/world_objects.h"

namespace game {
namespace {

constexpr double kDialogDelay = 2;
constexpr double kStageEndDelay = 1;
constexpr float kLavaStartTiles = 10.5f;
constexpr float kReviveReach = 2;  // tiles
constexpr std::size_t kRoutinesAtOnce = 32;
constexpr int kStageBonusCoins = 25;  // the all-dots prize of the stages that pay coins

// The stage number as analytics takes it: 1-based, four digits.
std::string StageNumber(int stageIndex) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", stageIndex + 1);
  return text;
}

// The phone's platform services: the run's video recording and the leaderboard.
PluginManager& Platform() {
  return *PluginManager::Instance();
}

void ForEachTagged(std::string_view tag, const auto& visit) {
  for (engine::GameObject* object : engine::FindObjectsWithTag(tag)) visit(*object);
}

}  // namespace

// Awake calls this with -1 for arcade. A story index has to be set after Awake and before Start,
// which already chooses sections and random source by it.
void GameController::InitWithLevelIndex(int sIndex) {
  stageIndex_ = sIndex;
  instance = this;
  dm_ = DataManager::Instance();
  if (engine::Camera* camera = engine::Camera::main()) cTransform_ = camera->transform();
}

void GameController::ResetActiveColorPair() {
  // Arcade's -1 is raised to 0, so it uses the colours of the first stage.
  if (context_) context_->ResetActiveColorPair(std::max(stageIndex_, 0));
}

void GameController::Awake() {
  tileSize_ = DataManager::tileSize;
  // Shakes, banners, zone changes and revives run side by side.
  ReserveCoroutines(kRoutinesAtOnce);
  context_ = GetComponent<RunContext>();
  levelLoader_ = GetComponent<LevelLoader>();
  if (context_) {
    context_->onActivatePowerup = {this, &GameController::ActivatePowerup};
    context_->onResetPowerupTimer = {this, &GameController::ResetPowerupTimer};
  }
  // A snake group's lists keep their room from one group to the next; made once here, before play.
  rayWalls_.reserve(SnakeController::kLineTilesRoom);
  rayWallsX_.reserve(SnakeController::kLineTilesRoom);
  snakesFound_.reserve(SnakeController::kLinesRoom);
  snakeLines_.resize(SnakeController::kLinesRoom);
  for (SnakeLine& line : snakeLines_) line.gaps.reserve(SnakeController::kLineTilesRoom);
  InitWithLevelIndex(-1);
}

void GameController::Start() {
  if (levelLoader_) {
    if (stageIndex_ < 0) {
      levelLoader_->InitWithSectionOffset(-6, -24);
    } else {
      levelLoader_->InitWithSectionOffset(0, 0);
    }
  }
  if (context_) context_->JumpColorsToActive();
  lavaSpeedInit_ = dm_->lavaSpeedInit();
  lavaSpeedMax_ = dm_->lavaSpeedMax();
  // The arcade draws from its own source, so that one seed of the engine's gives one run.
  if (stageIndex_ < 0) {
    random_.Seed(static_cast<std::uint32_t>(engine::Service<engine::Random>().Range(0, 0x7fffffff)));
  }
  StartGame();
}

void GameController::OnDestroy() {
  // Cleared only if it still points here, since a newer controller may already have taken its
  // place.
  if (instance == this) instance = nullptr;
}

// Resets everything that belongs to one run, then builds the level. Settings are loaded before the
// level is generated, and the climber is placed before its first checkpoint is saved.
void GameController::StartGame() {
  engine::LogInfo("StartGame");
  RunContext& run = *context_;
  usedRevive_ = false;
  run.gamePaused = false;
  run.player = player;
  resultsSaved_ = false;
  if (playerPrevState) {
    playerPrevState->onTimerWall = nullptr;
    playerPrevState->onRotor = nullptr;
    playerPrevState->gameObject().SetActive(false);
  }
  playerKiller_ = nullptr;
  alignCameraXTarget_ = 0;

  tutorStage_ = dm_->tutorialStage();
  if (dm_->tutorialComplete()) {
    // tutorPart_ is the number of tutorial steps still to show, and zero means none. A replay
    // asked for after the tutorial is complete gets the five steps of the controls part.
    tutorPart_ = 0;
    if (dm_->showTutorial()) {
      tutorPart_ = 5;
      tutorStage_ = TutorialStage::Controls;
    }
  } else if (tutorStage_ == TutorialStage::UseShield) {
    tutorPart_ = 2;
  } else if (tutorStage_ == TutorialStage::Controls) {
    tutorPart_ = 5;
  } else {
    tutorPart_ = 0;
  }

  dm_->setStageStarsCollected(0);
  dm_->setStageDotsCollected(0);
  dm_->setStageDotsAll(0);
  dm_->setCurrentScore(0);
  dm_->setReviveIndex(0);
  dm_->setGamePlayed(true);
  dm_->setEnergyUsed(false);

  run.shotTimerCannons = run.shotCicleCannons;
  run.shotTimerFishes = run.shotCicleFishes;
  // Shifted by half a cannon cycle: with a rotor cycle of 4 and a cannon cycle of 2 the timer
  // starts at 3.
  run.rotorTimer = run.rotorCicle - 0.5f * run.shotCicleCannons;
  // Only the walls show the first set at once; in arcade the others glide to it from transparent black.
  run.SetActiveColorPair(0);
  run.JumpWallColor(true);

  if (player && playerController) {
    player->SetActive(true);
    playerController->ResetState(PlayerState::Arrive);
    player->transform().SetParent(&transform(), false);
    player->transform().setLocalPosition({});
    player->transform().setLocalScale({1, 1});
    player->transform().setLocalRotation(0);
    // Saved once the climber stands at its start, so a death before the first landing still has a
    // checkpoint to return to.
    SavePrevPosition(*playerController);
  }

  shieldCooldown_ = 0;
  run.powerupTime = {};
  powerupTimeInit_ = {dm_->pwShieldEffect(), 0, static_cast<float>(dm_->pwFreezeEffect()),
                      static_cast<float>(dm_->pwMagnetEffect()),
                      static_cast<float>(dm_->pwScoreBoosterEffect())};

  lavaInvert_ = false;
  run.lavaActive = false;
  lavaOffesetY_ = -kLavaStartTiles * tileSize_;
  lavaSpeed_ = lavaSpeedInit_;
  // The climber tests the lava every frame, and the first frame may come before the first physics step.
  PlaceLava();

  run.coinMultiplier = dm_->rcDoubleCoinsPurchased() ? 2 : 1;
  setScoreMultiplier(dm_->playerLevel());

  run.coinChance = dm_->coinChance();
  run.bonusCoinChance = dm_->bonusCoinChance();
  powerupCooldown_ = dm_->powerupCooldown();
  powerupCooldownVar_ = dm_->powerupCooldownVar();
  powerupAddictChance_ = dm_->powerupAddictChance();
  powerupFreezeChance_ = dm_->powerupFreezeChance();
  powerupMagnetChance_ = dm_->powerupMagnetChance();
  powerupScoreChance_ = dm_->powerupScoreChance();
  zoneBonusCooldown_ = dm_->zoneBonusCooldown();
  zoneBonusCooldownVar_ = dm_->zoneBonusCooldownVar();
  disableSnakes_ = false;
  disableMonkeys_ = false;
  // Comes after the loads above, which would overwrite whatever it changes.
  ApplyMaskPerks();
  // A story run never enters a zone: its progress and analytics stay untouched.
  if (stageIndex_ < 0) StartArcade();

  auto& random = engine::Service<engine::Random>();
  powerupCooldownTime_ = powerupCooldown_ + random.Value() * powerupCooldownVar_;
  run.addPowerup = Powerup::Undefined;
  run.dotsToCoinsCount = 0;

  dm_->ResetOneRunMissionsProgress();

  if (stageIndex_ < 0) {
    dm_->TrackEvent(Events::EVENT_ACTION_PLAY_ARCADE, {}, 1);
    dm_->IncrementMissionProgress(MissionType::PlayArcade, 1);
    GenerateFirstSections();
  } else {
    dm_->TrackEvent(Events::EVENT_ACTION_STAGE_STARTED, StageNumber(stageIndex_), 1);
    GenerateStage();
  }

  if (gates) {
    if (auto* picture = gates->GetComponent<GatesController>()) picture->setColor(run.activeColorPair[0]);
  }
}

// Takes a point of energy, sets colours and walls, and hands the stage's tiles to the loader.
// Debug builds and tutorial replays play for free.
void GameController::GenerateStage() {
  if (!DataManager::debugBuild && !dm_->showTutorial()) {
    dm_->setEnergyCount(LimitedSum(dm_->energyCount(), -1));
    // Remembers that this run paid, so that SaveGameResults or StageCompleted can return the
    // point, and only once.
    energySpent_ = true;
  }
  // The walls change every ten stages and repeat after five sets: index 37 gives 3, and index 50
  // gives 0 again.
  wallActiveIndex_ = (stageIndex_ / 10) % 5;
  ResetActiveColorPair();
  context_->JumpWallColor(false);

  const StageInfo& stage = dm_->StageInfo(stageIndex_);
  if (levelLoader_) {
    SectionSettings settings;
    settings.tiles = stage.tiles;
    settings.wallsIndex = static_cast<std::int16_t>(wallActiveIndex_);
    settings.width = static_cast<std::uint8_t>(stage.width);
    settings.height = static_cast<std::uint8_t>(stage.height);
    levelLoader_->AddTiles(settings);
  }

  // The stage stores the speed in hundredths, so 25 becomes 0.25. With start, maximum and current
  // speed equal, the lava of a story stage does not accelerate.
  lavaSpeedMax_ = lavaSpeedInit_ = lavaSpeed_ = stage.lavaSpeed * 0.01f;
  if (lavaSpeed_ == 0 && lava) {
    const float cameraX = cTransform_ ? cTransform_->localPosition().x : 0;
    // A stage without lava has it moved far below and switched off. The zero maximum speed also
    // keeps Revive from placing it again.
    lava->transform().setLocalPosition({cameraX, -100});
    lava->SetActive(false);
  }
}

void GameController::PlayerLandedWithDirection(engine::Vec2 direction) {
  cameraLerpSpeed_ = 0;
  ShakeGameWithDirection(direction);
  if (zoneChanged_) LandedAfterZoneChange();
}

void GameController::ActivateGame() {
  if (hud_) hud_->ShowHeader();
  // While tutorial steps remain, touches stay off in the run; DoNextTutorStep shows the first one
  // instead.
  if (tutorPart_ > 0) {
    DoNextTutorStep();
  } else {
    touchesEnabled = true;
  }
  if (stageIndex_ < 0 && !dm_->deactivateRec()) Platform().StartVideoRecord();
}

void GameController::CloseGates() {
  if (playerController) playerController->SetIdle();
  if (gates) {
    if (auto* closing = gates->GetComponent<GatesController>()) closing->PlayCloseAnimation();
  }
}

// Counts down before showing, so starting from 2 it shows part 1 and then part 0. Reaching 0 moves
// the saved tutorial on by one stage, but not in a replay of a finished tutorial.
void GameController::DoNextTutorStep() {
  touchesEnabled = false;
  --tutorPart_;
  if (hud_) hud_->ShowTutorial(tutorPart_);
  if (tutorPart_ == 0 && !dm_->tutorialComplete()) {
    dm_->setTutorialStage(static_cast<TutorialStage>(static_cast<int>(dm_->tutorialStage()) + 1));
  }
}

// Pauses the game and the recording together. Places that set gamePaused directly do so because
// the recording is stopped or resumed separately there.
void GameController::SetPause(bool pause) {
  if (context_) context_->gamePaused = pause;
  if (pause) {
    Platform().PauseVideoRecord();
  } else {
    Platform().ResumeVideoRecord();
  }
}

engine::GameObject* GameController::prevPlayerPosition() const {
  return playerPrevState ? &playerPrevState->gameObject() : nullptr;
}

void GameController::SavePrevPosition(PlayerController& pk) {
  if (!playerPrevState) return;
  engine::Transform& marker = playerPrevState->transform();
  engine::Transform& body = pk.transform();
  // The parent goes first, since the local position copied next is relative to it.
  marker.SetParent(body.parent(), true);
  marker.setLocalPosition(body.localPosition());
  marker.setRotation(body.rotation());
  // The wall and rotor are kept with the place, so Resurect can restore what the climber was
  // holding on to.
  playerPrevState->onTimerWall = pk.onTimerWall;
  playerPrevState->onRotor = pk.onRotor;
  DoCheckpointChanged.Raise(body);
}

// Stops lava, touches and powerups at once, but leaves the dialog until later so that the death
// can be seen. The killer, which may be null, is kept for SaveGame.
void GameController::ProcessPlayerDeath(engine::GameObject* killer) {
  playerKiller_ = killer;
  ShakeGameWithRotation(4, true);
  BlinkGameWithColor(greenColor(), true);
  ActivateLava(false);
  touchesEnabled = false;
  RemoveAllPowerups();
  dm_->CountPlayerDeath(stageIndex_ < 0 ? 1 : 2);

  // Only story runs can run out of revives: with one allowed and one used the sum is 0, and the
  // defeat follows. Arcade always offers the save dialog.
  if (stageIndex_ >= 0 && LimitedSum(dm_->revivesStoryCount(), -dm_->reviveIndex()) <= 0) {
    // Stored at the death rather than with the popup, which also ends the recording before the
    // popup pauses the game.
    SaveGameResults();
    Invoke(&GameController::ShowDefeatPopup, kDialogDelay);
  } else {
    Invoke(&GameController::ShowSaveDialog, kDialogDelay);
  }
}

void GameController::ShowSaveDialog() {
  SetPause(true);
  GameStateController::instance->ShowSaveGame();
}

void GameController::ShowDefeatPopup() {
  // The recording stopped with the results, saved at the death.
  if (context_) context_->gamePaused = true;
  GameStateController::instance->ShowStageDefeat();
}

// Drops the delayed calls of both a death and a completed stage, so none of them opens a dialog
// after the run has been left.
void GameController::CancelPendingDialogs() {
  CancelInvoke(&GameController::ShowSaveDialog);
  CancelInvoke(&GameController::ShowDefeatPopup);
  CancelInvoke(&GameController::StageCompleted);
}

// Clears the danger around the place of death first and only then starts Revive, so the climber
// does not come back into the same hazard.
void GameController::SaveGame() {
  usedRevive_ = true;
  // The recording resumes with the climber, once the revive is over.
  if (context_) context_->gamePaused = false;
  if (playerKiller_) {
    WorldObjects::RemoveWithEffect(*playerKiller_);
    playerKiller_ = nullptr;
  }

  // The climber is inactive by now, but its transform still holds the place where it died.
  const engine::Vec2 at = player ? player->transform().position() : engine::Vec2{};
  const float reach = kReviveReach * tileSize_;
  ForEachTagged("bat", [&](engine::GameObject& bat) {
    const engine::Vec2 d = bat.transform().position() - at;
    // Compares squared distances to avoid a root. With a tile of 1 the reach is 2: a bat at (1, 1)
    // gives 2 < 4 and goes, while one at exactly (2, 0) stays.
    if (Dot(d, d) < reach * reach) WorldObjects::RemoveWithEffect(bat);
  });
  ForEachTagged("teeth", [&](engine::GameObject& teeth) {
    // Teeth are judged by height alone, however far to the side they are.
    if (std::abs(teeth.transform().position().y - at.y) < reach) WorldObjects::RemoveWithEffect(teeth);
  });
  ForEachTagged("lightBall", [&](engine::GameObject& ball) {
    const engine::Vec2 d = ball.transform().position() - at;
    if (Dot(d, d) < reach * reach) WorldObjects::ResetLightBall(ball);
  });
  RemoveMonkeys();
  RemoveSnakes();
  StartCoroutine(Revive());
}

// Lowers the lava over several frames before the climber returns. Touches and recording come back
// only at the end, so the player cannot act in between.
engine::Routine GameController::Revive() {
  // The climber comes back at its last landing, which a death at the end of a dash up has left below it.
  const float playerY = std::min(playerPosition().y, LayerPosition(prevPlayerPosition()).y);
  // Puts the lava 10.5 tiles below the climber, but no lower than its starting place: with a tile
  // of 1, a height of 30 gives 19.5 and a height of -3 gives -10.5. Lava already below the target
  // is not raised.
  const float target = std::max(playerY - kLavaStartTiles * tileSize_, -kLavaStartTiles * tileSize_);
  while (lavaOffesetY_ > target) {
    lavaOffesetY_ = std::max(lavaOffesetY_ - lavaSpeedInverted * deltaTime(), target);
    // Shown at once: the climber's first look may come before the next physics step.
    if (lavaSpeedMax_ > 0) PlaceLava();
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  // The death switched the climber off; it has to be active again before Resurect restores it and
  // starts the timer for the skin.
  if (player) player->SetActive(true);
  if (playerController) playerController->Resurect();
  touchesEnabled = true;
  Platform().ResumeVideoRecord();
}

// Books the run's score, missions and unlocked masks. It can be reached at a death and again at a
// completion, so the flag lets just the first call through.
void GameController::SaveGameResults() {
  if (resultsSaved_) return;
  resultsSaved_ = true;
  const auto results = dm_->BeginTransaction();
  dm_->setHasVideoToShare(Platform().StopVideoRecord());

  // Only a point this run took comes back; a replay of the tutorial took none.
  if (energySpent_ && !dm_->energyUsed() && dm_->activeStage() >= 0) {
    dm_->setEnergyCount(LimitedSum(dm_->energyCount(), 1));
    // Cleared with the refund, so StageCompleted does not give the same point back again.
    energySpent_ = false;
  }

  // Copied before a new best score can replace it, so the old value remains for comparison.
  dm_->setPrevBestScore(dm_->bestScore());
  if (stageIndex_ < 0 && dm_->currentScore() > dm_->bestScore()) {
    dm_->setBestScore(dm_->currentScore());
    Platform().ReportScore(dm_->currentScore());
  }
  const std::int64_t previous = dm_->allScore();
  // The old level has to be worked out before the new total is stored; playerLevel() is read
  // afterwards, in the loop below.
  const int prevLevel = dm_->CalculateLevelWithAllScore(previous);
  dm_->setPrevAllScore(previous);
  dm_->setAllScore(LimitedLongSum(previous, dm_->currentScore()));
  dm_->setAnimateDotsProgress(false);

  if (stageIndex_ < 0) dm_->IncrementMissionProgress(MissionType::GainPoints, dm_->currentScore());
  dm_->IncrementMissionProgress(MissionType::CollectDots, dm_->stageDotsCollected());
  dm_->IncrementMissionProgress(MissionType::CollectStars, dm_->stageStarsCollected());

  int toUnlock = 0;
  // Counts the newly reached levels that unlock something, not the masks. Rising from level 3 to 5
  // with two masks at 4 and one at 5 gives 2, because the inner loop stops at the first match.
  for (int level = prevLevel + 1; level <= dm_->playerLevel(); ++level) {
    for (int mask = 0; mask < DataManager::masksCount(); ++mask) {
      if (dm_->MaskUnlockLevel(mask) == level) {
        ++toUnlock;
        break;
      }
    }
  }
  if (toUnlock > 0) dm_->setMasksToUnlock(LimitedSum(dm_->masksToUnlock(), toUnlock));
}

void GameController::ProcessStageCompleted() {
  touchesEnabled = false;
  RemoveAllPowerups();
  BlinkGameWithColor(yellowColor(), true);
  ActivateLava(false);
  // The delay leaves time for the exit effect and the blink before the results appear.
  Invoke(&GameController::StageCompleted, kStageEndDelay);
}

void GameController::StageCompleted() {
  Platform().PauseVideoRecord();
  // One result: stored half, the all-dots bonus could be paid again before its mark.
  const auto result = dm_->BeginTransaction();
  SaveGameResults();
  // A completed stage costs nothing: the point comes back here unless SaveGameResults has already
  // returned it.
  if (energySpent_ && !DataManager::debugBuild && !dm_->showTutorial()) {
    dm_->setEnergyCount(LimitedSum(dm_->energyCount(), 1));
    energySpent_ = false;
  }
  if (context_) context_->gamePaused = true;  // the recording was paused above and stopped with the results
  const int stage = dm_->activeStage();
  dm_->StageCompleted(stage, dm_->stageStarsCollected());
  // In this part of the tutorial the dots count as complete, so the prize below is certain if it
  // was not gained before.
  if (dm_->tutorialStage() == TutorialStage::Roulette) dm_->setStageDotsCollected(dm_->stageDotsAll());

  // A stage without dots counts as complete too, since 0 equals 0.
  const bool allDots = dm_->stageDotsCollected() == dm_->stageDotsAll();
  // The prize is paid once per stage: a replay of a marked stage skips this block, while one
  // finished without all dots can still earn it later.
  if (!dm_->StageSpinGained(stage)) {
    dm_->setAnimateDotsProgress(true);
    if (allDots) {
      const bool inTutorial = !dm_->tutorialComplete();
      // The prize follows the stage index in a cycle of five: a spin, coins, coins, a shield,
      // coins. Index 7 gives 2 and so pays 25 coins. During the tutorial the first two go to
      // separate tutorial counters.
      switch (stage % 5) {
        case 0:
          if (inTutorial) {
            dm_->setTutorSpins(LimitedSum(dm_->tutorSpins(), 1));
          } else {
            dm_->setFreeSpins(LimitedSum(dm_->freeSpins(), 1));
          }
          break;
        case 1:
          if (inTutorial) {
            dm_->setTutorCoins(LimitedSum(dm_->tutorCoins(), kStageBonusCoins));
          } else {
            dm_->setCoinsCount(LimitedSum(dm_->coinsCount(), kStageBonusCoins));
          }
          break;
        case 3:
          dm_->setPwShieldsCount(LimitedSum(dm_->pwShieldsCount(), 1));
          break;
        default:
          dm_->setCoinsCount(LimitedSum(dm_->coinsCount(), kStageBonusCoins));
          break;
      }
      dm_->SetStageSpinGained(stage);
    }
  }

  if (!dm_->showTutorial()) {
    if (allDots) dm_->IncrementMissionProgress(MissionType::CollectAllDots, 1);
    // Missions count stages from 1, so the index is raised by one.
    dm_->IncrementMissionProgress(MissionType::CompleteStage, stage + 1);
    if (!usedRevive_) dm_->IncrementMissionProgress(MissionType::CompleteStageNoRevive, stage + 1);
  }
  dm_->TrackEvent(Events::EVENT_ACTION_STAGE_FINISHED, StageNumber(stageIndex_), 1);
  // Cleared only now, because the refund and the missions above still depend on whether this was a
  // tutorial replay.
  dm_->setShowTutorial(false);
  GameStateController::instance->ShowStageResults();
}

}  // namespace game
