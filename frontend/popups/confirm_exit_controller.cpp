/*
 * Each answer closes the popup with a code, and CloseAction turns that code into the next game
 * state, so the run either resumes or ends. Leaving saves the run's results before it closes, if
 * there is a run driver.
 */
#include "frontend/popups/confirm_exit_controller.h"

#include "ads/publisher/zizivir.h"
#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/state/screen_roles.h"

namespace game {

void ConfirmExitController::BtnPlayOnPressed() {
  if (Zizivir::instance) Zizivir::instance->ShowGame();
  Close(kCloseResume);
}

void ConfirmExitController::BtnExitPressed() {
  if (auto* driver = engine::FindObjectOfType<RunDriverRole>()) driver->SaveGameResults();
  Close(kCloseExit);
}

void ConfirmExitController::BackgroundHidden() {
  SoundController::instance->StopAllSounds();  // those that the pause held
}

void ConfirmExitController::CloseAction(int closeCode) {
  GameStateController& states = *GameStateController::instance;
  if (closeCode == kCloseResume) states.ResumeGame();
  if (closeCode != kCloseExit) return;
  // A run that has used energy ends as a stage defeat; one that has not goes straight to game
  // over.
  if (DataManager::Instance()->energyUsed()) {
    states.ShowStageDefeat();
  } else {
    states.setGameState(GameState::GameOver);
  }
}

}  // namespace game
