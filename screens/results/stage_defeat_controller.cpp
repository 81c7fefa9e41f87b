/*
 * Runs the popup for a lost story stage. Opening shows the energy as it was before the loss, and
 * Shown schedules LoseEnergy, which writes the real count and plays the effect. The buttons
 * prepare the game state and then close with a code, which CloseAction turns into the hub or the
 * stage info.
 */
#include "screens/results/stage_defeat_controller.h"

#include <string>

#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "data/numbers.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"

namespace game {
namespace {

GameStateController& States() {
  return *GameStateController::instance;
}

}  // namespace

void StageDefeatController::OnEnable() {
  MyGameAdsManager::Instance().ShowInsertAd(MyAdID::InsertAd_167, kAdDelay);
}

// The stored energy has already dropped by the time the popup opens: with 2 left the label starts
// at 3, and LoseEnergy later sets it to 2.
void StageDefeatController::Opening() {
  dm_ = DataManager::Instance();
  if (lblStage) lblStage->SetParams({std::to_string(dm_->activeStage() + 1)});
  // The count before the loss; it drops once the popup has come in.
  if (lblEnergyCount) lblEnergyCount->setText(std::to_string(LimitedSum(dm_->energyCount(), 1)));
  // Without energy there is no replay, so the exit button moves to the middle at x 0 and keeps its
  // height.
  if (dm_->energyCount() <= 0) {
    if (btnRestartTransform) btnRestartTransform->SetActive(false);
    if (btnExitTransform) {
      auto& exit = engine::RectTransform::Of(*btnExitTransform);
      exit.setAnchoredPosition({0, exit.anchoredPosition().y});
    }
  }
}

void StageDefeatController::Shown() {
  Invoke(&StageDefeatController::LoseEnergy, kEnergyLossDelay);
}

// Changes only what is shown; the stored count stays as it is.
void StageDefeatController::LoseEnergy() {
  if (lblEnergyCount) lblEnergyCount->setText(std::to_string(dm_->energyCount()));
  if (imageEnergy && lostEnergyEffectTemplate) {
    // The effect becomes a sibling of the energy icon, so copying the icon's anchored position
    // puts it right over the icon.
    engine::GameObject& effect =
        engine::Instantiate(engine::Template(lostEnergyEffectTemplate), imageEnergy->transform().parent());
    engine::RectTransform::Of(effect).setAnchoredPosition(
        engine::RectTransform::Of(*imageEnergy).anchoredPosition());
    effect.transform().setLocalScale({1, 1});
  }
  if (SoundController::instance) SoundController::instance->PlayAudioClip(lostEnergyAudioClip, 1, 1, false);
}

// The back key ends up here too. Leaving with no energy also raises the out-of-energy count, and
// this happens before the refill flag is read from canShowRefillPopup.
void StageDefeatController::BtnExitPressed() {
  if (closing()) return;
  States().PrepareToExit();
  if (dm_->energyCount() <= 0) {
    dm_->setOutOfEnergyCount(LimitedSum(dm_->outOfEnergyCount(), 1));
    dm_->setShowRefillPopup(dm_->canShowRefillPopup());  // the hub then offers the refill
  }
  Close(kCloseExit);
}

void StageDefeatController::BtnReplayPressed() {
  if (closing()) return;
  States().PrepareToRestart();
  Close(kCloseReplay);
}

void StageDefeatController::BackgroundHidden() {
  if (SoundController::instance) SoundController::instance->StopAllSounds();
}

// A replay passes through the stage info instead of restarting the stage directly.
void StageDefeatController::CloseAction(int closeCode) {
  if (closeCode == kCloseExit) States().setGameState(GameState::GameOver);
  if (closeCode == kCloseReplay) States().ShowStageInfo();
}

}  // namespace game
