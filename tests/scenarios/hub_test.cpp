/*
 * Plays a returning player's way through the hub by taps on the simulated screen, once with the
 * energy as launched and once with none. The fixture relaunches with the tutorial done and runs
 * past the intro, so each test begins where a tap in the middle leads to the hub. From there the
 * story tab and button 0 of the map lead to the stage's card or to the energy refill. Waits with a
 * time limit stand between the screens, since the hub and the popups are found by a scene search
 * and dereferenced at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/energy/energy_refill_controller.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/stage_info/stage_info_controller.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

using engine::FindObjectOfType;
using testing::Contains;

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;

GameStateController& States() {
  return *GameStateController::instance;
}

// A returning player: the tutorial is behind them.
class ReturningPlayerTest : public testing::Test {
 protected:
  ReturningPlayerTest() {
    // Set before the relaunch, so that the launch that follows already finds the tutorial
    // complete.
    DataManager::Instance()->setTutorialStage(TutorialStage::Complete);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  // Taps a UI object the way a finger would, once input is on.
  void TapWhenReady(const engine::GameObject& object) {
    // A failed wait leaves only this helper: the tap is not made, and the test body goes on with
    // its next line.
    ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 5));
    simulation_.Tap(object);
  }

  test::Simulation simulation_;
};

TEST_F(ReturningPlayerTest, FromTheTitleToTheFirstStagesInfo) {
  simulation_.Tap(kMiddle);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
  GameOverController& hub = *FindObjectOfType<GameOverController>();

  TapWhenReady(*hub.btnArcade);
  EXPECT_EQ(hub.activeContent(), GameOverController::kArcadeTab);
  TapWhenReady(*hub.btnStory);
  EXPECT_EQ(hub.activeContent(), GameOverController::kStoryTab);
  simulation_.Step();
  auto& map = *FindObjectOfType<ScrollLevelsController>();

  TapWhenReady(map.Button(0).gameObject());
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<StageInfoController>() != nullptr; }, 1));
  // Waits out the popup's opening, with 0.05 s to spare, before its texts and the touch state are
  // read.
  simulation_.Run(PopupController::kShowSeconds + 0.05);
  EXPECT_THAT(test::ShownTexts(), Contains("第 1 關"));
  EXPECT_TRUE(States().touchesEnabled());

  // Its play button leaves for the stage.
  TapWhenReady(*FindObjectOfType<StageInfoController>()->btnPlay);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameActive; }, 2));
  // Stages count from 0 while the card counts from 1: button 0 showed 第 1 關 and makes stage 0
  // active.
  EXPECT_EQ(DataManager::Instance()->activeStage(), 0);
}

TEST_F(ReturningPlayerTest, WithoutEnergyAThousandCoinsRefillIt) {
  DataManager& data = *DataManager::Instance();
  data.setEnergyCount(0);
  TimeManager::Instance()->ResetTimeStampForKey(Keys::energyCount.name());
  data.setCoinsCount(1000);
  simulation_.Tap(kMiddle);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
  GameOverController& hub = *FindObjectOfType<GameOverController>();
  TapWhenReady(*hub.btnStory);
  simulation_.Step();

  TapWhenReady(FindObjectOfType<ScrollLevelsController>()->Button(0).gameObject());
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<EnergyRefillController>() != nullptr; }, 1));
  TapWhenReady(*FindObjectOfType<EnergyRefillController>()->btnRefillEnergy);
  // The refill takes the whole 1000 coins and brings the energy from 0 to 5.
  EXPECT_EQ(data.energyCount(), 5);
  EXPECT_EQ(data.coinsCount(), 0);
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<EnergyRefillController>() == nullptr; }, 2));
  EXPECT_TRUE(States().touchesEnabled());
}

}  // namespace
}  // namespace game
