#pragma once

#include <stdexcept>

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "frontend/state/game_state_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/run/game_controller.h"
#include "tests/support/game_driver.h"
#include "tests/support/simulation.h"

namespace test {

// Plays runs the way a player does: by swipes on the screen, waiting for the climber to land in between.
class RunPlayer {
 public:
  // How far a swipe goes on the screen, in pixels; well past the swipe threshold, well within its time.
  static constexpr float kSwipePixels = 60;

  explicit RunPlayer(Simulation& simulation) : simulation_(simulation) {}

  // From the title, as the hub's play button would: a story stage with the tutorial done.
  void StartStage(int stage) {
    game::DataManager& data = *game::DataManager::Instance();
    data.setTutorialStage(game::TutorialStage::Complete);
    data.setActiveStage(stage);
    game::GameStateController::instance->setGameState(game::GameState::GameActive);
    if (!WaitForSwipes()) throw std::runtime_error("the run never began to read swipes");
  }

  // Until the run reads swipes; false when it does not within the limit.
  bool WaitForSwipes(double limitSeconds = 10) {
    return simulation_.RunUntil([] { return driver() && driver()->touchesEnabled; }, limitSeconds);
  }

  // A player's pause between a landing and the next swipe: the checker's pace of 0.35 s a swipe, less the
  // swipe itself. Swipes are measured in the world, so one made while the camera still glides after the
  // climber is shortened by the glide; a player's pause lets it settle.
  static constexpr double kPauseSeconds = 0.25;

  // Swipes after a player's pause, and waits until the climber stands again, has died or has reached the
  // exit.
  bool SwipeAndLand(game::SDirection direction, double limitSeconds = 10,
                    double pauseSeconds = kPauseSeconds) {
    simulation_.Run(pauseSeconds);
    const engine::Vec2 from = engine::kScreenSize / 2;
    simulation_.Swipe(from, from + game::DirectionVector(direction) * kSwipePixels);
    return simulation_.RunUntil([] { return Settled(); }, limitSeconds);
  }

  static game::GameController* driver() { return game::GameController::instance.get(); }
  static game::PlayerController& player() { return *driver()->playerController; }
  static bool dead() { return !player().gameObject().activeSelf(); }
  // The exit hides the skin.
  static bool finished() { return player().skin() && !player().skin()->gameObject().activeSelf(); }
  static bool Settled() { return dead() || finished() || player().Stopped(); }

 private:
  Simulation& simulation_;
};

}  // namespace test
