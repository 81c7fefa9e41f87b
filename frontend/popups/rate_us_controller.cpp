/*
 * Sends the player to the store or takes a no; both answers close the popup, and CloseAction
 * resumes the hub once the hide is over.
 */
#include "frontend/popups/rate_us_controller.h"

#include "data/data_manager.h"
#include "engine/services/application.h"
#include "frontend/state/game_state_controller.h"

namespace game {

void RateUsController::BtnConfirmPressed() {
  engine::Service<engine::Application>().OpenUrl(data_->rateUsUrl());
  data_->setRateUsDone(true);
  Close();
  // Close only starts the hide, so the popup and data_ are still there.
  data_->TrackEvent("pressed_like_game", "Yes");
}

void RateUsController::BtnClosePressed() {
  Close();
  data_->TrackEvent("pressed_like_game", "No");
}

void RateUsController::Opening() {
  data_ = DataManager::Instance();
}

void RateUsController::CloseAction(int /*closeCode*/) {
  GameStateController& states = *GameStateController::instance;
  states.ResumeGameOver();  // the hub counts on, with the input off
  if (data_->animateNextStage() == 0) states.setTouchesEnabled(true);
}

}  // namespace game
