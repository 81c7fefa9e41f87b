/*
 * Passes the add button's press on as a sound and its click as a refill request.
 */
#include "economy/energy/energy_counter_button.h"

#include "frontend/state/game_state_controller.h"

namespace game {

void EnergyCounterButton::BtnDown() {
  GameStateController::instance->PlayButtonSound();
}

void EnergyCounterButton::BtnRefillEnergyPressed() {
  GameStateController::instance->ShowEnergyRefill();
}

}  // namespace game
