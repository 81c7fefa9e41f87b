#include "screens/hub/game_over_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

class HubTest : public testing::Test {
 protected:
  HubTest() {
    test::LaunchToTitle(simulation_);
    DataManager::Instance()->setTutorialStage(TutorialStage::Complete);
  }

  GameOverController& Enter() {
    GameStateController::instance->setGameState(GameState::GameOver);
    simulation_.Step();
    return *engine::FindObjectOfType<GameOverController>();
  }

  test::Simulation simulation_;
};

TEST_F(HubTest, Look) {
  Enter();
  simulation_.Run(2);
  simulation_.Screenshot().Save("/tmp/hub_story.png");
  for (auto& t : test::ShownTexts()) std::printf("[%s]\n", t.c_str());
}

}  // namespace
}  // namespace game
