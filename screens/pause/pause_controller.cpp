/*
 * Drives the pause popup: each button handler picks a close code, and CloseAction turns that code
 * into the next call on the game state controller. Opening must run first, since it fetches the
 * data manager that the icons and the back key read, and fixes whether this is a story run. In a
 * story run exit and replay only lead to a confirmation, while in endless mode they save the
 * results straight away.
 */
#include "screens/pause/pause_controller.h"

#include <string>

#include "ads/publisher/my_game_ads_manager.h"
#include "ads/publisher/zizivir.h"
#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/state/screen_roles.h"

namespace game {
namespace {

constexpr float kStoryButtonX = 18;

GameStateController& States() {
  return *GameStateController::instance;
}

void SaveRunResults() {
  // Without a run driver in the scene nothing is saved and the popup still closes.
  if (auto* driver = engine::FindObjectOfType<RunDriverRole>()) driver->SaveGameResults();
}

// Icon 0 while the sound kind is on, icon 1 while it is muted.
void ShowSwitch(const PopupController::ObjectRef& button, bool muted) {
  // The icons hang under the button's child 0, so a button without children is left alone.
  if (!button || button->transform().childCount() == 0) return;
  engine::Transform& icons = *button->transform().children()[0];
  const auto pictures = icons.children();
  // Only the first two pictures are switched: with `muted` true picture 0 goes off and picture 1
  // comes on.
  for (std::size_t i = 0; i < pictures.size() && i < 2; ++i) {
    pictures[i]->gameObject().SetActive((i == 1) == muted);
  }
}

void SetX(const PopupController::ObjectRef& object, float x) {
  if (!object) return;
  auto& rect = engine::RectTransform::Of(*object);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

}  // namespace

void PauseController::OnEnable() {
  if (Zizivir::instance) Zizivir::instance->CloseGame();
  MyGameAdsManager::Instance().ShowInsertAd(MyAdID::InsertAd_165, kAdDelay);
}

void PauseController::Opening() {
  dm_ = DataManager::Instance();
  // The stage index counts from zero and is negative outside a story run, so index 4 is shown as
  // stage 5.
  storyMode_ = dm_->activeStage() >= 0;
  if (storyMode_ && lblHeader) {
    lblHeader->setTextKey("str.stageValue");
    lblHeader->SetParams({std::to_string(dm_->activeStage() + 1)});
  }
  ShowIcons();
  // Replay is hidden in a story run, so the other two close the gap: from -38 and 38 in the
  // template to -18 and 18, still centred on the panel.
  if (storyMode_) {
    if (btnReplayTransform) btnReplayTransform->SetActive(false);
    SetX(btnExitTransform, -kStoryButtonX);
    SetX(btnResumeTransform, kStoryButtonX);
  }
}

void PauseController::ShowIcons() {
  ShowSwitch(btnMusicTransform, dm_->muteMusic());
  ShowSwitch(btnSoundTransform, dm_->muteSound());
}

void PauseController::BtnResumePressed() {
  if (closing()) return;
  if (Zizivir::instance) Zizivir::instance->ShowGame();
  Close(kCloseResume);
}

void PauseController::BtnExitPressed() {
  if (closing()) return;
  if (storyMode_) return Close(kCloseConfirmExit);  // nothing is saved until the player confirms
  SaveRunResults();
  States().PrepareToExit();
  Close(kCloseExit);
}

void PauseController::BtnReplayPressed() {
  if (closing()) return;
  // Opening hides this button in a story run, so this only covers a press that arrives some other
  // way.
  if (storyMode_) return Close(kCloseConfirmExit);
  SaveRunResults();
  States().PrepareToRestart();
  Close(kCloseReplay);
}

void PauseController::BtnMusicPressed() {
  dm_->setMuteMusic(!dm_->muteMusic());
  ShowIcons();
}

void PauseController::BtnSoundPressed() {
  dm_->setMuteSound(!dm_->muteSound());
  ShowIcons();
}

// The back key counts as exit, with the same confirmation in a story run, and does nothing until
// the tutorial is complete.
void PauseController::BackKeyPressed() {
  if (dm_->tutorialComplete()) BtnExitPressed();
}

void PauseController::BackgroundHidden() {
  if (SoundController::instance) SoundController::instance->StopAllSounds();  // those the pause held
}

// Receives the code given to Close. A code outside the four cases changes no state.
void PauseController::CloseAction(int closeCode) {
  GameStateController& states = States();
  switch (closeCode) {
    case kCloseResume:
      states.ResumeGame();
      break;
    case kCloseExit:
      states.setGameState(GameState::GameOver);
      break;
    case kCloseReplay:
      states.RestartGame();
      break;
    case kCloseConfirmExit:
      states.ShowConfirmExit();
      break;
    default:
      break;
  }
}

}  // namespace game
