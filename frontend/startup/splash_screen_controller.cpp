/*
 * Runs the loading steps in a fixed order with a pause after each, then opens the title.
 */
#include "frontend/startup/splash_screen_controller.h"

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "frontend/state/game_state_controller.h"

namespace game {

engine::Routine SplashScreenController::Load() {
  DataManager::Instance()->UpdateData();
  co_await engine::WaitForSeconds(1);

  DataManager::Instance()->LoadGameStagesAndSections();
  co_await engine::WaitForSeconds(0.5);

  prefillPool();
  co_await engine::WaitForSeconds(0.4);

  // Builds the title within this call, before the loading screen is destroyed.
  GameStateController::instance->setGameState(GameState::MainMenu);
  engine::Destroy(gameObject());
}

}  // namespace game
