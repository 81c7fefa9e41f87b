/*
 * Checks the power-ups tab: prices, level bars, upgrades, shields and the choice between paying
 * and watching a video. The four upgradable power-ups share one table of member pointers, so the
 * same steps run over each of them. Shields are tested separately because they are counted and
 * capped instead of levelled. Loops return to the main menu after each round, so that the next
 * opening builds a tab from the values just stored.
 */
#include "economy/shop/shop_powerups_controller.h"

#include "tests/economy/shop_fixture.h"

namespace game {
namespace {

class PowerupsTabTest : public ShopTest {
 protected:
  ShopPowerupsController& Open() {
    OpenShop(ShopPanelController::kPowerupsTab);
    return *engine::FindObjectOfType<ShopPowerupsController>();
  }
  // A group holds its price button and its video button as children at fixed positions. This one
  // takes the price button even when it is hidden.
  static engine::GameObject& Price(const ShopPowerupsController::Rect& group) {
    return group->transform().children()[ShopPowerupsController::kPriceChild]->gameObject();
  }

  // One power-up as the tab and the data store show it.
  struct Row {
    const char* name;
    void (DataManager::*setLevel)(int);
    int (DataManager::*level)() const;
    ShopPowerupsController::Rect ShopPowerupsController::*group;
    engine::Handle<engine::Image> ShopPowerupsController::*bar;
    void (ShopPowerupsController::*buy)();
    const char* event;
  };
  // Member pointers let a test apply one row to whichever tab is open, as in (tab.*row.buy)(). The
  // order matters: the stored-price test pairs its keys with these rows by index, so a new or
  // moved row needs the same change there.
  static constexpr Row kRows[] = {
      {"coin addict", &DataManager::setPwCoinAddictLevel, &DataManager::pwCoinAddictLevel,
       &ShopPowerupsController::btnUpgradeCoinAddictTransform, &ShopPowerupsController::coinAddictLevelMask,
       &ShopPowerupsController::btnUpgradeCoinsAddict, "upgraded_addict"},
      {"freeze", &DataManager::setPwFreezeLevel, &DataManager::pwFreezeLevel,
       &ShopPowerupsController::btnUpgradeFreezeTransform, &ShopPowerupsController::freezeLevelMask,
       &ShopPowerupsController::btnUpgradeFreeze, "upgraded_freeze"},
      {"magnet", &DataManager::setPwMagnetLevel, &DataManager::pwMagnetLevel,
       &ShopPowerupsController::btnUpgradeMagnetTransform, &ShopPowerupsController::magnetLevelMask,
       &ShopPowerupsController::btnUpgradeMagnet, "upgraded_magnet"},
      {"score booster", &DataManager::setPwScoreBoosterLevel, &DataManager::pwScoreBoosterLevel,
       &ShopPowerupsController::btnUpgradeScoreBoosterTransform,
       &ShopPowerupsController::scoreBoosterLevelMask, &ShopPowerupsController::btnUpgradeScoreBooster,
       "upgraded_score"},
  };
};

TEST_F(PowerupsTabTest, EachLevelShowsItsPriceAndBarUpToTheMaximum) {
  struct Case {
    int level;
    const char* key;
    std::vector<std::string> params;
    float fill;
    bool reacts;
  };
  // The bar is filled to level / 10, so level 9 gives 0.9. At level 10 there is no next price: the
  // button stays visible but no longer reacts.
  for (const Case& c : {Case{1, "str.btn.upgrade.coins", {"200"}, 0.1f, true},
                        Case{2, "str.btn.upgrade.coins", {"400"}, 0.2f, true},
                        Case{9, "str.btn.upgrade.coins", {"5000"}, 0.9f, true},
                        Case{10, "str.btn.upgrade.max", {}, 1.0f, false}}) {
    // Levels are set before opening, so the tab has to show them without an upgrade taking place.
    for (const Row& row : kRows) (Data().*row.setLevel)(c.level);
    ShopPowerupsController& tab = Open();
    for (const Row& row : kRows) {
      engine::GameObject& price = Price(tab.*row.group);
      EXPECT_EQ(LabelOf(price).textKey(), c.key) << row.name << " at " << c.level;
      if (!c.params.empty()) {
        EXPECT_NE(LabelOf(price).text().find(c.params[0]), std::string::npos) << row.name;
      }
      EXPECT_NEAR((tab.*row.bar)->fillAmount, c.fill, 1e-5f) << row.name << " at " << c.level;
      EXPECT_EQ(Reacts(price), c.reacts) << row.name << " at " << c.level;
      EXPECT_TRUE(price.activeSelf());
    }
    States().setGameState(GameState::MainMenu);
    simulation.Step();
  }
}

// From level 1 the price is 200, so 1000 coins become 800, the bar moves to 0.2 and the label
// turns to the next price, 400.
TEST_F(PowerupsTabTest, AnUpgradeCostsItsPriceAndReportsTheNewLevel) {
  for (const Row& row : kRows) {
    Data().setCoinsCount(1000);
    (Data().*row.setLevel)(1);
    ShopPowerupsController& tab = Open();
    (tab.*row.buy)();
    EXPECT_EQ(Data().coinsCount(), 800) << row.name;
    EXPECT_EQ((Data().*row.level)(), 2) << row.name;
    EXPECT_NEAR((tab.*row.bar)->fillAmount, 0.2f, 1e-5f) << row.name;
    EXPECT_NE(LabelOf(Price(tab.*row.group)).text().find("400"), std::string::npos) << row.name;
    // The level is reported padded to four digits, so level 2 appears as 0002.
    EXPECT_TRUE(Noted(analytics, std::string(row.event) + " 0002 0")) << row.name;
    States().setGameState(GameState::MainMenu);
    simulation.Step();
  }
}

TEST_F(PowerupsTabTest, AStoredPriceBelowZeroOrPastIntChargesTheBuiltInPrice) {
  // Same order as kRows: costKeys[i] must hold the price of kRows[i].
  const char* const costKeys[] = {"zvrn.kpcac", "zvrn.kpfc", "zvrn.kpmc", "zvrn.kpbc"};
  for (const char* stored : {"-5", "-2147483648", "2147483648"}) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
      const Row& row = kRows[i];
      SCOPED_TRACE(testing::Message() << row.name << " at " << stored);
      PreferenceStore().SetString(costKeys[i], stored);
      // Coins and level are reset for each pair of row and value, so every round expects the same
      // 200 to be paid.
      Data().setCoinsCount(1000);
      (Data().*row.setLevel)(1);
      ShopPowerupsController& tab = Open();
      (tab.*row.buy)();
      EXPECT_EQ(Data().coinsCount(), 800);
      EXPECT_EQ((Data().*row.level)(), 2);
      States().setGameState(GameState::MainMenu);
      simulation.Step();
    }
  }
  // The shield has a single price, stored as an int, and here too a negative one gives way to the
  // built-in one: 1000 - 150 = 850.
  PreferenceStore().SetInt("zvrn.kpsc", -5);
  Data().setCoinsCount(1000);
  Open().btnBuyShield();
  EXPECT_EQ(Data().coinsCount(), 850);
  EXPECT_EQ(Data().pwShieldsCount(), 1);
}

TEST_F(PowerupsTabTest, TheShieldsTimeIsShownAsTuned) {
  // Fractions are shown without trailing zeros, 30 and not 30.0. The spaces around the number keep
  // 2.5 from matching inside a longer one such as 12.5.
  for (const auto& [seconds, shown] : {std::pair{30.0f, "30"}, {2.5f, "2.5"}, {0.25f, "0.25"}}) {
    Keys::pwShieldEffect.Set(seconds);
    ShopPowerupsController& tab = Open();
    EXPECT_THAT(tab.lblShieldDescription->text(), testing::HasSubstr(std::string(" ") + shown + " "))
        << shown;
    States().setGameState(GameState::MainMenu);  // a new hub next time, with a new tab
    simulation.Run(1);
  }
}

// Two presses without a step between them must charge once. The first pays 5000 for level 10, and
// the second finds the maximum reached and changes nothing.
TEST_F(PowerupsTabTest, TheTenthLevelIsTheLast) {
  Data().setCoinsCount(100'000);
  Data().setPwMagnetLevel(9);
  ShopPowerupsController& tab = Open();
  tab.btnUpgradeMagnet();
  tab.btnUpgradeMagnet();  // a second press in the same frame
  EXPECT_EQ(Data().pwMagnetLevel(), 10);
  EXPECT_EQ(Data().coinsCount(), 100'000 - 5000);
  EXPECT_EQ(LabelOf(Price(tab.btnUpgradeMagnetTransform)).textKey(), "str.btn.upgrade.max");
  EXPECT_FALSE(Reacts(Price(tab.btnUpgradeMagnetTransform)));
}

TEST_F(PowerupsTabTest, TooFewCoinsOpenTheCoinsPageAndUpgradeNothing) {
  // One coin short of a shield at 150, and also below the 200 of the first freeze upgrade.
  Data().setCoinsCount(149);
  ShopPowerupsController& tab = Open();
  tab.btnUpgradeFreeze();
  // Pressed after the first refusal has already asked for the coins page, and it must be refused
  // as well.
  tab.btnBuyShield();
  EXPECT_EQ(Data().coinsCount(), 149);
  EXPECT_EQ(Data().pwFreezeLevel(), 1);
  EXPECT_EQ(Data().pwShieldsCount(), 0);
  EXPECT_EQ(engine::FindObjectOfType<ShopPanelController>()->activeTab(), ShopPanelController::kCoinsTab);
}

TEST_F(PowerupsTabTest, ShieldsCost150UpToTheirCapOf10) {
  EXPECT_EQ(Data().pwShieldCost(), 150);
  EXPECT_EQ(Data().pwShieldsCountMax(), 10);
  Data().setCoinsCount(1000);
  // One below the cap, so the first press fills it and the second has no room: 1000 - 150 = 850,
  // charged once.
  Data().setPwShieldsCount(9);
  ShopPowerupsController& tab = Open();
  EXPECT_EQ(LabelOf(Price(tab.btnBuyShieldTransform)).textKey(), "str.btn.buy.coins");
  EXPECT_EQ(tab.lblShieldsCount->text(), "9");
  tab.btnBuyShield();
  tab.btnBuyShield();  // at the cap: the button no longer reacts, and a press from code costs nothing more
  EXPECT_EQ(Data().pwShieldsCount(), 10);
  EXPECT_EQ(tab.lblShieldsCount->text(), "10");
  EXPECT_EQ(Data().coinsCount(), 850);
  EXPECT_EQ(LabelOf(Price(tab.btnBuyShieldTransform)).textKey(), "str.btn.upgrade.max");
  EXPECT_FALSE(Reacts(Price(tab.btnBuyShieldTransform)));
  // A shield paid with coins is not reported under the event that the free tutorial shield sends.
  EXPECT_TRUE(analytics.events.empty() || !Noted(analytics, "bought_shield shop 0"));
}

// The free shield goes into the tutorial's own count and leaves the ordinary one at zero, yet the
// label shows 1. Taking it also moves the tutorial on from BuyShield to Story.
TEST_F(PowerupsTabTest, TheTutorialsShieldIsFreeAndHeldForTheTutorial) {
  Data().setTutorialStage(TutorialStage::BuyShield);
  Data().setCoinsCount(0);
  ShopPowerupsController& tab = Open();
  EXPECT_EQ(LabelOf(Price(tab.btnBuyShieldTransform)).textKey(), "str.free");
  tab.btnBuyShield();
  EXPECT_EQ(Data().tutorShields(), 1);
  EXPECT_EQ(Data().pwShieldsCount(), 0);
  EXPECT_EQ(Data().coinsCount(), 0);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::Story);
  EXPECT_TRUE(Noted(analytics, "bought_shield shop 0"));
  EXPECT_EQ(tab.lblShieldsCount->text(), "1");
}

TEST_F(PowerupsTabTest, VideoUpgradesNeedBothTheSwitchAndAViewer) {
  struct Case {
    bool stored;
    PlayerType player;
    bool videos;
  };
  // The first two cases each lack one condition, and the third has both. Price and video buttons
  // take turns: where one is active the other is not.
  for (const Case& c : {Case{true, PlayerType::Buyer, false}, Case{false, PlayerType::NotBuyer, false},
                        Case{true, PlayerType::NotBuyer, true}}) {
    Keys::upgradeForAds.Set(c.stored);
    Data().setPlayerType(c.player);
    ShopPowerupsController& tab = Open();
    EXPECT_EQ(tab.upgradeForAds(), c.videos);
    const auto& group = tab.btnUpgradeCoinAddictTransform;
    EXPECT_EQ(Price(group).activeSelf(), !c.videos);
    EXPECT_EQ(group->transform().children()[ShopPowerupsController::kVideoChild]->gameObject().activeSelf(),
              c.videos);
    if (c.videos) {
      const auto& video = group->transform().children()[ShopPowerupsController::kVideoChild]->gameObject();
      EXPECT_EQ(LabelOf(video).textKey(), "str.iap.noAds.header") << "the in-house place has no ad here";
      tab.BtnUpgradeForVideoPressed(ShopPowerupsController::kCoinAddictRow);
      // With no ad to show, the press must leave the level at its starting 1 and the index back at
      // -1, which means that no row is waiting for a video.
      EXPECT_EQ(Data().pwCoinAddictLevel(), 1);
      EXPECT_EQ(tab.videoIndex(), -1);
    }
    States().setGameState(GameState::MainMenu);
    simulation.Step();
  }
}

// Four digits are a minimum width and not a limit: 12345 keeps all five.
TEST(PowerupLevelTextTest, IsPaddedToFourDigits) {
  for (const auto& [level, text] :
       std::vector<std::pair<int, std::string>>{{2, "0002"}, {10, "0010"}, {12345, "12345"}}) {
    EXPECT_EQ(ShopPowerupsController::LevelText(level), text);
  }
}

}  // namespace
}  // namespace game
