/*
 * Drives the hub's shop and the shop popup through simulated taps and checks what the purchases
 * leave in the saved data. The fixture stores a finished tutorial, coins and a lifetime score,
 * relaunches the game and walks it to the hub, so each test begins there. All taps go through one
 * helper that waits until touches are enabled, then steps once so that the tap's effect can be
 * read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/shop/block_mask_controller.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_masks_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_powerups_controller.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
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

// A returning player with coins to spend, who reaches the shop with a finger.
class ShopScenarioTest : public testing::Test {
 protected:
  // The progress is stored before Relaunch, so the launched game starts from it. The checks are
  // EXPECT because gtest's ASSERT macros cannot be used in a constructor.
  ShopScenarioTest() {
    Data().setTutorialStage(TutorialStage::Complete);
    Data().setCoinsCount(1000);
    Data().setAllScore(1'000'000);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
    simulation_.Tap(kMiddle);
    EXPECT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
  }

  // A failed wait returns from this helper only; the calling test goes on to its next line.
  void TapWhenReady(const engine::GameObject& object) {
    ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 5));
    simulation_.Tap(object);
    simulation_.Step();
  }

  test::Simulation simulation_;
};

TEST_F(ShopScenarioTest, AMaskIsBoughtAndAPowerupUpgradedOnTheHubsShopTab) {
  GameOverController& hub = *FindObjectOfType<GameOverController>();
  TapWhenReady(*hub.btnShop);
  ASSERT_EQ(hub.activeContent(), GameOverController::kShopTab);
  ShopPanelController& panel = *FindObjectOfType<ShopPanelController>();
  EXPECT_EQ(panel.activeTab(), ShopPanelController::kMasksTab);

  BlockMaskController& cyclops = *FindObjectOfType<ShopMasksController>()->maskControllers[1];
  TapWhenReady(*cyclops.button);
  EXPECT_EQ(Data().activeMaskIndex(), 1);
  // The mask costs 200 of the 1000 coins; the upgrade below takes another 200 and leaves 600.
  EXPECT_EQ(Data().coinsCount(), 800);

  TapWhenReady(*panel.btnPowerups);
  ASSERT_EQ(panel.activeTab(), ShopPanelController::kPowerupsTab);
  ShopPowerupsController& powerups = *FindObjectOfType<ShopPowerupsController>();
  // The tap goes to the group's first child, not to the group itself.
  TapWhenReady(powerups.btnUpgradeCoinAddictTransform->transform().children()[0]->gameObject());
  EXPECT_EQ(Data().pwCoinAddictLevel(), 2);
  EXPECT_EQ(Data().coinsCount(), 600);

  TapWhenReady(*panel.btnCoins);
  EXPECT_EQ(panel.activeTab(), ShopPanelController::kCoinsTab);
}

TEST_F(ShopScenarioTest, TheShopPopupClosesWithItsCross) {
  States().ShowShop();
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<ShopController>() != nullptr; }, 1));
  engine::GameObject* cross = States().mainCanvas->FindChild("shop")->FindChild("close");
  ASSERT_NE(cross, nullptr);
  TapWhenReady(*cross);
  // Looked up afresh, since the popup found above should be gone by now.
  EXPECT_EQ(States().mainCanvas->FindChild("shop"), nullptr);
  EXPECT_TRUE(States().touchesEnabled());
}

}  // namespace
}  // namespace game
