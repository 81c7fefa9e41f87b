/*
 * Brings a fresh game to the hub: tutorial marked complete, clock awaited, energy lowered, and
 * only then the game state switched.
 */
#include "bench/hub_screen.h"

#include <stdexcept>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/game_driver.h"

namespace bench {

void OpenHub(test::Simulation& simulation) {
  test::LaunchToTitle(simulation);
  game::DataManager& data = *game::DataManager::Instance();
  data.setTutorialStage(game::TutorialStage::Complete);
  if (!simulation.RunUntil([] { return game::TimeManager::Instance()->IsReady(); }))
    throw std::runtime_error("no clock");
  data.setEnergyCount(2);
  game::GameStateController::instance->setGameState(game::GameState::GameOver);
  // Gives the new state time to settle before the caller starts timing.
  simulation.Run(3);
}

}  // namespace bench
