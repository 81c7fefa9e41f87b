/*
 * Plays the hub's prize wheel and missions popups through taps on the running game. The fixture
 * relaunches a player whose tutorial is complete, waits for the clock and taps through to the hub,
 * whose state is GameOver. Each test then opens a popup by its hub button, checks it, and closes
 * it again, waiting for touches to be enabled before each tap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/wheel/roulette_controller.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/missions/mission_node_controller.h"
#include "screens/missions/missions_controller.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

using engine::FindObjectOfType;

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// A returning player with one free spin who has never spun the wheel.
class HubPopupsTest : public testing::Test {
 protected:
  // The tutorial stage is set before the relaunch, so the launch already finds it complete. The
  // tap waits for the clock to be ready, and the hub must follow within 3 seconds.
  HubPopupsTest() {
    Data().setTutorialStage(TutorialStage::Complete);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
    simulation_.Tap(kMiddle);
    EXPECT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
  }

  // Waiting first matters because animations turn touches off. A timeout ends just this helper,
  // not the calling test, which goes on with a recorded failure.
  void TapWhenReady(const engine::GameObject& object) {
    ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 5));
    simulation_.Tap(object);
  }
  static GameOverController& hub() { return *FindObjectOfType<GameOverController>(); }

  test::Simulation simulation_;
};

TEST_F(HubPopupsTest, TheFirstSpinEverPaysABiasedSectorAndTheWheelClosesToTheHub) {
  Data().setFreeSpins(1);
  ASSERT_EQ(Data().roulettePlaysCount(), 0);
  const int coins = Data().coinsCount();
  TapWhenReady(hub().btnRouletteFullContent->gameObject());
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() != nullptr; }, 1));
  RouletteController& wheel = *FindObjectOfType<RouletteController>();

  TapWhenReady(*wheel.btnSpinTransform);
  EXPECT_TRUE(wheel.rotateWheel);
  EXPECT_THAT(wheel.wheelSpeedCooldown,
              testing::AnyOf(testing::FloatNear(1.66f, 0.02f), testing::FloatNear(1.90f, 0.02f)));
  // The prize content replaces the wheel once the spin is over; touches must be back as well, or
  // the next tap could come too early.
  ASSERT_TRUE(
      simulation_.RunUntil([&] { return !wheel.activeContentIsWheel && States().touchesEnabled(); }, 12));
  EXPECT_THAT(wheel.landedSector, testing::AnyOf(5, 1, 0));
  // Indexed by sector, so the zeros for sectors 2 to 4 merely hold the places of sectors ruled out
  // above. Landing on sector 1 adds 200 coins, on sector 5 it adds 250.
  const int won[] = {25, 200, 0, 0, 0, 250};
  EXPECT_EQ(Data().coinsCount(), coins + won[wheel.landedSector]);
  EXPECT_EQ(Data().freeSpins(), 0);

  // On the prize content the same button leads back to the wheel. With the free spin used up it
  // then gives way to the button that doubles the award.
  TapWhenReady(*wheel.btnSpinTransform);
  ASSERT_TRUE(
      simulation_.RunUntil([&] { return wheel.activeContentIsWheel && States().touchesEnabled(); }, 2));
  EXPECT_FALSE(wheel.btnSpinTransform->activeSelf());
  EXPECT_TRUE(wheel.btnDoubleAwardTransform->activeSelf());

  TapWhenReady(*wheel.btnCloseTransform);
  EXPECT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }, 2));
  EXPECT_TRUE(States().touchesEnabled());
  EXPECT_EQ(States().gameState(), GameState::GameOver);
}

TEST_F(HubPopupsTest, TheMissionsButtonOpensTheThreeMissionsAndItsCloseReturns) {
  TapWhenReady(*hub().btnMissions);
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<MissionsController>() != nullptr; }, 1));
  MissionsController& popup = *FindObjectOfType<MissionsController>();
  ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 2));
  for (const auto& row : popup.missionsNodes) ASSERT_TRUE(row);
  // No mission has advanced yet, so a counter starts at zero of its goal.
  EXPECT_THAT(test::ShownTexts(), testing::Contains("0/500"));
  TapWhenReady(*popup.btnCloseTransform);
  EXPECT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<MissionsController>() == nullptr; }, 2));
  EXPECT_TRUE(States().touchesEnabled());
}

}  // namespace
}  // namespace game
