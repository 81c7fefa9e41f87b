/*
 * Passes the plus button's press on as a sound and its click as a shop request.
 */
#include "economy/coin_counter_button.h"

#include "frontend/state/game_state_controller.h"

namespace game {

void CoinCounterButton::BtnDown() {
  GameStateController::instance->PlayButtonSound();
}

void CoinCounterButton::BtnMoreCoinsPressed() {
  GameStateController::instance->ShowCoinsShop(false);
}

}  // namespace game
