/*
 * Drives the shop's coins tab and its two popups inside the running game and compares what is
 * shown with what is granted. Tests first write the data store, then open a page, press buttons
 * through the controllers and let the simulation step before reading results. The tab tests reach
 * their page through the hub that the shared fixture opens. The popup tests go through the game
 * state controller and look for popups by name on the main canvas.
 */
#include "economy/shop/shop_resources_controller.h"

#include "economy/block_coins_controller.h"
#include "economy/purchaser.h"
#include "economy/shop/block_iap_controller.h"
#include "economy/shop/coins_shop_controller.h"
#include "economy/shop/shop_controller.h"
#include "frontend/visuals/stars_effect_controller.h"
#include "tests/economy/shop_fixture.h"

namespace game {
namespace {

using testing::Contains;

class CoinsTabTest : public ShopTest {
 protected:
  // Looks the tab up again on each call, because leaving the hub and returning builds a new tab. A
  // reference from an earlier call is not to be used after that.
  ShopResourcesController& Open() {
    OpenShop(ShopPanelController::kCoinsTab);
    return *engine::FindObjectOfType<ShopResourcesController>();
  }
  // Needs a filled block 0, so it can't be used when the store has no products.
  static BlockIapController& Pack(ShopResourcesController& tab) {
    return *tab.blocks[0]->GetComponent<BlockIapController>();
  }
  static const TextFieldNew& Description(ShopResourcesController& tab) {
    return LabelOf(Pack(tab).Child(BlockIapController::kDescriptionChild));
  }
};

TEST_F(CoinsTabTest, ThePackGrantsTheCoinsItShows) {
  struct Case {
    int stored;
    TutorialStage stage;
  };
  // The third case repeats 2500 during the tutorial: the coins must still land in the ordinary
  // count, 40 + 2500 = 2540.
  for (const Case& c : {Case{1000, TutorialStage::Complete}, Case{2500, TutorialStage::Complete},
                        Case{2500, TutorialStage::BuyShield}}) {
    Data().setRcPackOfCoinsValue0(c.stored);
    Data().setTutorialStage(c.stage);
    Data().setCoinsCount(40);
    ShopResourcesController& tab = Open();
    // Stops the test here if the block is empty, since Pack() dereferences it.
    ASSERT_TRUE(tab.blocks[0]);
    EXPECT_EQ(Description(tab).textKey(), "str.iap.coins.0.description");
    EXPECT_NE(Description(tab).text().find(std::to_string(c.stored)), std::string::npos) << c.stored;
    EXPECT_EQ(LabelOf(Pack(tab).Child(BlockIapController::kBuyButtonChild)).textKey(), "str.mission.claim");

    Pack(tab).BtnBuyPressed();
    simulation.Step();
    EXPECT_EQ(Data().coinsCount(), 40 + c.stored) << "shown " << c.stored;
    // Leaving the hub makes the next round open a fresh tab, which reads the newly stored amount.
    States().setGameState(GameState::MainMenu);
    simulation.Step();
  }
  // The claim went out as publisher command 62, one of the four that the fixture has replies for.
  EXPECT_THAT(publisher.commands, Contains("62"));
}

// Calls the handler directly with indices on both sides of the range. Index 5 is accepted and 6 is
// not, and starting from zero coins makes a wrong grant visible.
TEST_F(CoinsTabTest, OnlyPacksAreGranted) {
  Data().setCoinsCount(0);
  ShopResourcesController& tab = Open();
  for (const int product : {-1, 6, 7, 8, 100}) tab.btnBuyIAPPressed(product);
  EXPECT_EQ(Data().coinsCount(), 0);
  tab.btnBuyIAPPressed(5);
  EXPECT_EQ(Data().coinsCount(), 62'500);
}

TEST_F(CoinsTabTest, AStoreWithoutProductsLeavesTheTabEmpty) {
  // Must come before Open(), because the blocks are made when the tab opens.
  Purchaser::Instance->iapsInfo.clear();
  ShopResourcesController& tab = Open();
  for (const auto& block : tab.blocks) EXPECT_FALSE(block);
  EXPECT_EQ(tab.contentTransform->transform().childCount(), 1) << "only the close line";
}

TEST_F(CoinsTabTest, ADeliveryNoticeForAnIndexWithoutABlockIsIgnored) {
  ShopResourcesController& tab = Open();
  // Index 3 has no block here although it lies between valid pack numbers, so a check against the
  // highest pack alone would not be enough. The notice for 0 that follows shows that the tab still
  // listens.
  for (const int product : {-1, 3, 8, 9}) DataManager::OnIapPurchased.Raise(product);
  DataManager::OnIapPurchased.Raise(0);
  simulation.Step();
  EXPECT_TRUE(
      Pack(tab).Child(BlockIapController::kSparklesChild).GetComponent<StarsEffectController>()->emitting());
}

TEST_F(CoinsTabTest, TheOpeningPageShowsItsScrollAndLeavesTheOtherButtonsLive) {
  ShopPanelController& panel = OpenShop(ShopPanelController::kMasksTab);
  // The panel is still on masks at this point. Switching it off and on makes it read the stored
  // index and move to power-ups.
  Data().setShopContentIndex(ShopPanelController::kPowerupsTab);
  panel.gameObject().SetActive(false);
  panel.gameObject().SetActive(true);  // opens on the data store's page
  EXPECT_EQ(panel.activeTab(), ShopPanelController::kPowerupsTab);
  EXPECT_TRUE(panel.scrollPowerups->activeSelf());
  EXPECT_FALSE(panel.scrollMasks->activeSelf());
  EXPECT_FALSE(panel.scrollCoins->activeSelf());
  // The line works opposite to the scroll: hidden for the open page, shown for a closed one.
  EXPECT_FALSE(panel.linePowerups->activeSelf());
  EXPECT_TRUE(panel.lineMasks->activeSelf());
  EXPECT_TRUE(Reacts(*panel.btnMasks));
  EXPECT_FALSE(Reacts(*panel.btnPowerups));
  EXPECT_TRUE(Reacts(*panel.btnCoins));

  panel.BtnCoinsPressed();
  EXPECT_TRUE(panel.scrollCoins->activeSelf());
  // Events are compared as whole strings, so both spaces before the 1 count.
  EXPECT_TRUE(Noted(analytics, "resources_pressed  1"));
}

class ShopPopupsTest : public ShopTest {
 protected:
  // Null means that no such popup is on the canvas, which the tests use to check that one has
  // closed.
  engine::GameObject* Popup(std::string_view name) { return States().mainCanvas->FindChild(name); }
};

TEST_F(ShopPopupsTest, TheCoinsPopupTakesTheBackKeyEvenDuringTheTutorial) {
  Data().setTutorialStage(TutorialStage::BuyShield);
  States().ShowCoinsShop(true);
  simulation.Run(1);
  ASSERT_NE(Popup("coins shop"), nullptr);
  EXPECT_TRUE(States().touchesEnabled());
  EXPECT_TRUE(Popup("coins shop")->GetComponent<CoinsShopController>()->scrollResources->activeSelf());
  simulation.PressBackKey();
  simulation.Run(1);
  EXPECT_EQ(Popup("coins shop"), nullptr);
  EXPECT_TRUE(States().touchesEnabled());
}

// During BuyShield the back key must leave the popup standing, and once the stage is Complete it
// must remove it within 0.1 s.
TEST_F(ShopPopupsTest, TheShopPopupTakesTheBackKeyOnlyOnceTheTutorialIsComplete) {
  for (const TutorialStage stage : {TutorialStage::BuyShield, TutorialStage::Complete}) {
    Data().setTutorialStage(stage);
    States().ShowShop();
    simulation.Run(0.5);
    ASSERT_NE(Popup("shop"), nullptr);
    EXPECT_TRUE(States().touchesEnabled());
    simulation.PressBackKey();
    simulation.Run(0.1);
    EXPECT_EQ(Popup("shop") == nullptr, stage == TutorialStage::Complete);
    // Closes the popup that survived the back key, so the next round starts without one. The close
    // button works during the tutorial too.
    if (auto* shop = Popup("shop")) shop->GetComponent<ShopController>()->BtnClosePressed();
    simulation.Step();
    EXPECT_EQ(Popup("shop"), nullptr);
  }
}

TEST_F(ShopPopupsTest, ShortCoinsInTheShopPopupTurnToItsCoinsTab) {
  States().ShowShop();
  simulation.Run(0.5);
  // With the shop popup already open, the request changes its tab and puts no second popup on top.
  States().ShowCoinsShop(false);
  simulation.Step();
  EXPECT_EQ(Popup("coins shop"), nullptr);
  EXPECT_EQ(Popup("shop")->GetComponentInChildren<ShopPanelController>()->activeTab(),
            ShopPanelController::kCoinsTab);
}

TEST_F(ShopPopupsTest, TheCoinCounterShowsTutorialCoinsToo) {
  Data().setCoinsCount(120);
  Data().setTutorialStage(TutorialStage::BuyShield);
  Data().setTutorCoins(30);
  States().ShowCoinsShop(true);
  simulation.Run(1);
  auto& counter = *Popup("coins shop")->GetComponentInChildren<BlockCoinsController>();
  const auto& label = *counter.transform().children()[1]->gameObject().GetComponent<TextFieldNew>();
  // 120 ordinary coins and 30 tutorial coins add up to 150.
  EXPECT_EQ(label.text(), "150");
  // The counter grows with its text: a label 50 wide would make it 92.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(counter.gameObject()).sizeDelta().x,
                  engine::RectTransform::Of(label.gameObject()).rect().width + 42);
}

}  // namespace
}  // namespace game
