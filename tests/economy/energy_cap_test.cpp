#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/energy/block_energy_controller.h"
#include "economy/energy/energy_refill_controller.h"
#include "engine/core/scene.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

using engine::FindObjectOfType;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// The wheel gives energy past the cap; nothing else may then take it away or count towards more.
class EnergyCapTest : public testing::TestWithParam<int> {
 protected:
  EnergyCapTest() {
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  test::Simulation simulation_;
};

TEST_P(EnergyCapTest, AtOrAboveTheCapNoRefillAndNoCountdown) {
  const int energy = Data().energyMax() + GetParam();
  Data().setEnergyCount(energy);
  Data().setCoinsCount(5000);
  States().setGameState(GameState::GameOver);
  simulation_.Run(1);
  States().ShowEnergyRefill();
  EXPECT_TRUE(simulation_.RunUntil(
      [] { return FindObjectOfType<EnergyRefillController>() && States().touchesEnabled(); }));
  EnergyRefillController& popup = *FindObjectOfType<EnergyRefillController>();
  EXPECT_FALSE(popup.lblNextEnergiInValue->gameObject().activeInHierarchy());

  popup.BtnRefillEnergyPressed();
  EXPECT_EQ(Data().energyCount(), energy);
  EXPECT_EQ(Data().coinsCount(), 5000);

  // Hours later the stored energy is what it was, and the hub's counter shows no wait.
  simulation_.AdvanceDeviceClock(10 * Data().energyCooldown());
  simulation_.Run(1);
  EXPECT_EQ(Data().energyCount(), energy);
  EXPECT_FALSE(FindObjectOfType<BlockEnergyController>()->blockNextEnergy->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(OverTheCap, EnergyCapTest, testing::Values(0, 1, 7));

}  // namespace
}  // namespace game
