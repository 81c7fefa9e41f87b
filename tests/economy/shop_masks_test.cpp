/*
 * Checks the masks tab: where its cards stand, what their buttons offer, and how a mask is bought,
 * won by video or worn. Most tests set score, coins and owned masks first and then open the tab,
 * since the cards take their state from the data store. Presses go straight to the card
 * controllers, and results are read from both the store and the cards. The scroll formula is a
 * static function and is tested without starting the game.
 */
#include "economy/shop/shop_masks_controller.h"

#include "data/language.h"
#include "economy/shop/block_mask_controller.h"
#include "frontend/visuals/ui_mask_controller.h"
#include "tests/economy/shop_fixture.h"
#include "tests/support/screen_rect.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MasksTabTest : public ShopTest {
 protected:
  ShopMasksController& Open() {
    OpenShop(ShopPanelController::kMasksTab);
    return *engine::FindObjectOfType<ShopMasksController>();
  }
  // The mask number is also the position in the list, so it must lie from 0 to masksCount - 1.
  static BlockMaskController& Card(ShopMasksController& tab, int mask) { return *tab.maskControllers[mask]; }
  static std::string ButtonKey(BlockMaskController& card) { return LabelOf(*card.button).textKey(); }

  static constexpr int kWheelOnlyMask = 10;  // unlock level -1
  static constexpr int kLevelTwoMask = 1;    // unlock level 2, 200 coins
};

TEST_F(MasksTabTest, CardsStandInARowWithTheCloseLineAfterTheLast) {
  ShopMasksController& tab = Open();
  ASSERT_EQ(tab.masksCount, 15);
  EXPECT_FLOAT_EQ(tab.contentTransform->sizeDelta().x, 1469);
  // A card's x is 6 + 97 * mask, so card 14 stands at 6 + 1358 = 1364. One more step of 97 gives
  // the close line's 1461, and 8 more the content width of 1469.
  for (const auto& [mask, x] : std::vector<std::pair<int, float>>{{0, 6}, {1, 103}, {14, 1364}}) {
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(Card(tab, mask).gameObject()).anchoredPosition().x, x) << mask;
    EXPECT_EQ(Card(tab, mask).maskIndex(), mask);
  }
  EXPECT_FLOAT_EQ(tab.closeLineTransform->anchoredPosition().x, 1461);
}

// A card's name stands in its middle, inside it, with the "new" badge beside it, in every language.
TEST_F(MasksTabTest, EachNameIsCentredOnItsCardWithTheBadgeBesideIt) {
  ShopMasksController& tab = Open();
  for (const Language::Entry& language : Language::kAll) {
    // The tab stays open while the language changes, so names and badges must be laid out again on
    // the living cards.
    Data().setCurrentLanguage(language.name);
    simulation.Step();
    for (int mask = 0; mask < tab.masksCount; ++mask) {
      SCOPED_TRACE(std::string(language.name) + ", mask " + std::to_string(mask));
      const BlockMaskController& card = Card(tab, mask);
      const engine::Rect frame = test::ScreenRectOf(card.gameObject());
      const engine::Rect name = test::ScreenRectOf(*card.lblHeader);
      EXPECT_NEAR(name.center().x, frame.center().x, 0.5f);
      EXPECT_TRUE(test::Inside(name, frame));
      const engine::Rect badge = test::ScreenRectOf(card.badgeTransform->gameObject());
      EXPECT_GE(badge.x, name.x + name.width) << "the badge is to the right of the name";
    }
  }
}

// The wanted position is viewport / 2 - (target + 0.5) * 97 - 6, held between viewport - 1469 and
// 0. Target 14 in 160 would give 80 - 1406.5 - 6 = -1332.5, which lies past the end and becomes
// -1309.
TEST(MasksScrollTest, TheTargetIsCentredUnlessThatScrollsPastAnEnd) {
  struct Case {
    int target;
    float viewport;
    float expected;
  };
  for (const Case& c : {Case{0, 320, 0},          // 160 - 48.5 - 6 > 0: held at the left end
                        Case{0, 0, 0},            // no width yet: centred in 160
                        Case{5, 0, -459.5f},      // 80 - 5.5 * 97 - 6
                        Case{3, 320, -185.5f},    // 160 - 3.5 * 97 - 6
                        Case{7, 160, -653.5f},    // 80 - 7.5 * 97 - 6
                        Case{14, 160, -1309}}) {  // held at the right end, 160 - 1469
    EXPECT_FLOAT_EQ(ShopMasksController::ScrollFor(c.target, c.viewport, 1469), c.expected)
        << c.target << " in " << c.viewport;
  }
}

TEST_F(MasksTabTest, TheButtonFollowsTheMasksState) {
  // A score of zero keeps the player below level 2, so mask 1 stays locked.
  Data().setAllScore(0);
  Data().PurchaseMask(3);
  Data().PurchaseMask(5);
  Data().setActiveMaskIndex(3);  // mask 0 is a silhouette whatever its state
  ShopMasksController& tab = Open();
  struct Case {
    int mask;
    std::string key;
    std::vector<std::string> params;
    BlockMaskButtonState state;
    bool lit;
    bool video;
  };
  const BlockMaskButtonState disabled = BlockMaskButtonState::Disabled;
  for (const Case& c : {Case{3, "str.btn.selected", {}, disabled, true, false},
                        Case{5, "str.btn.select", {}, BlockMaskButtonState::Select, true, false},
                        Case{kWheelOnlyMask, "str.btn.gainFromRoulette", {}, disabled, false, true},
                        Case{kLevelTwoMask, "str.btn.unlocksAt", {"2"}, disabled, false, true}}) {
    BlockMaskController& card = Card(tab, c.mask);
    EXPECT_EQ(ButtonKey(card), c.key) << c.mask;
    // A brace left in the text would mean that a placeholder, such as the level, was not filled
    // in.
    EXPECT_EQ(LabelOf(*card.button).text().find('{'), std::string::npos) << c.mask;
    EXPECT_EQ(card.buttonState(), c.state) << c.mask;
    EXPECT_EQ(Reacts(*card.button), c.state != disabled) << c.mask;
    // Masks that are not owned are drawn in plain black, and owned ones in another colour.
    EXPECT_EQ(card.iconMask->GetComponent<engine::Image>()->color == engine::Color::Black(), !c.lit)
        << c.mask;
    EXPECT_EQ(card.vdBtn->activeSelf(), c.video) << c.mask;
  }
  // Mask 0 is owned from the start. It is checked apart from the table because its black icon
  // would not fit the rule for owned masks.
  EXPECT_EQ(ButtonKey(Card(tab, 0)), "str.btn.select");
}

// Builds the expected text keys in display order, a description and then its scope for each perk,
// and compares whole lists. A missing, extra or swapped label therefore fails. MoreCoins holds
// everywhere, the other perks in arcade mode, and None has no scope line.
TEST_F(MasksTabTest, EachPerkHasItsLabelAndAllButNoneTheirScope) {
  ShopMasksController& tab = Open();
  int scoped = 0;
  for (int mask = 0; mask < tab.masksCount; ++mask) {
    std::vector<std::string> expected;
    for (const MaskFeature& perk : Data().MaskFeatures(mask)) {
      expected.push_back("str.char.description." + std::to_string(static_cast<int>(perk.type)));
      if (perk.type == MaskFeatureType::None) continue;
      expected.push_back(perk.type == MaskFeatureType::MoreCoins ? "str.availableEveryWhere"
                                                                 : "str.arcadeModeOnly");
      ++scoped;
    }
    std::vector<std::string> shown;
    for (const auto& label : Card(tab, mask).labels())
      shown.push_back(label->GetComponent<TextFieldNew>()->textKey());
    EXPECT_EQ(shown, expected) << mask;
  }
  // Without this the test would also pass if no mask had a perk with a scope.
  EXPECT_GT(scoped, 0);
  // Stacked from the top: every label lies below the one before it.
  const auto& labels = Card(tab, 1).labels();
  // Positions fall towards the bottom, so a lower label has the smaller y.
  for (std::size_t i = 1; i < labels.size(); ++i) {
    EXPECT_LT(labels[i]->anchoredPosition().y, labels[i - 1]->anchoredPosition().y) << i;
  }
}

TEST_F(MasksTabTest, ABuyableMaskIsBoughtWithCoinsAndWornAtOnce) {
  Data().setAllScore(1'000'000);  // every level reached
  Data().setCoinsCount(1000);
  ShopMasksController& tab = Open();
  BlockMaskController& card = Card(tab, kLevelTwoMask);
  ASSERT_EQ(card.buttonState(), BlockMaskButtonState::Buy);
  EXPECT_EQ(ButtonKey(card), "str.btn.buy.money");
  EXPECT_NE(LabelOf(*card.button).text().find("200"), std::string::npos);

  // One press pays, unlocks and wears the mask, 1000 - 200 = 800. The card and the one worn before
  // are updated within the call, without a simulation step.
  card.BtnPressed();
  EXPECT_EQ(Data().coinsCount(), 800);
  EXPECT_TRUE(Data().IsMaskPurchased(kLevelTwoMask));
  EXPECT_EQ(Data().activeMaskIndex(), kLevelTwoMask);
  EXPECT_EQ(ButtonKey(card), "str.btn.selected");
  EXPECT_EQ(ButtonKey(Card(tab, 0)), "str.btn.select") << "the mask worn before";
  EXPECT_FALSE(card.vdBtn->activeSelf());
  EXPECT_TRUE(Noted(analytics, "unlock_mask MaskNameCyclop 0"));

  Card(tab, 0).BtnPressed();
  EXPECT_EQ(Data().activeMaskIndex(), 0) << "an owned mask is worn again for nothing";
  EXPECT_EQ(Data().coinsCount(), 800);
}

// 2147483648 is one more than the largest 32-bit int and -2147483648 is the smallest. In these
// cases both the label and the charge must fall back to 200.
TEST_F(MasksTabTest, AStoredPriceBelowZeroOrPastIntChargesTheBuiltInPrice) {
  Data().setAllScore(1'000'000);
  for (const char* stored : {"-5", "-2147483648", "2147483648"}) {
    SCOPED_TRACE(stored);
    PreferenceStore().SetString("zvrn.kmuc", stored);
    PreferenceStore().DeleteKey("zvrn.kmsv1");
    // Undoes the last round, which left mask 1 worn and 200 coins spent.
    Data().setActiveMaskIndex(0);
    Data().setCoinsCount(1000);
    BlockMaskController& card = Card(Open(), kLevelTwoMask);
    EXPECT_NE(LabelOf(*card.button).text().find("200"), std::string::npos);
    card.BtnPressed();
    EXPECT_EQ(Data().coinsCount(), 800);
    EXPECT_TRUE(Data().IsMaskPurchased(kLevelTwoMask));
    // Leaves the hub so that the next stored price is read by a newly built tab.
    States().setGameState(GameState::MainMenu);
    simulation.Step();
  }
}

TEST_F(MasksTabTest, TooFewCoinsOpenTheCoinsPageAndBuyNothing) {
  Data().setAllScore(1'000'000);
  // One coin short of the price of 200.
  Data().setCoinsCount(199);
  ShopMasksController& tab = Open();
  Card(tab, kLevelTwoMask).BtnPressed();
  EXPECT_EQ(Data().coinsCount(), 199);
  EXPECT_FALSE(Data().IsMaskPurchased(kLevelTwoMask));
  EXPECT_EQ(engine::FindObjectOfType<ShopPanelController>()->activeTab(), ShopPanelController::kCoinsTab);
  EXPECT_EQ(States().mainCanvas->FindChild("coins shop"), nullptr) << "on the hub the page, not the popup";
}

TEST_F(MasksTabTest, AWatchedVideoGivesAnyMaskForNothing) {
  Data().setAllScore(0);
  Data().setCoinsCount(50);
  ShopMasksController& tab = Open();
  // With a score of zero and 50 coins none of these could be bought: one has no unlock level, one
  // is still locked, and 14 is the last card.
  for (const int mask : {kWheelOnlyMask, kLevelTwoMask, 14}) {
    BlockMaskController& card = Card(tab, mask);
    card.BtnVd();
    // The reward comes with the publisher's reply, so a frame passes before it is read.
    simulation.Step();
    EXPECT_TRUE(Data().IsMaskPurchased(mask)) << mask;
    EXPECT_EQ(Data().activeMaskIndex(), mask);
    EXPECT_EQ(ButtonKey(card), "str.btn.selected");
    EXPECT_FALSE(card.vdBtn->activeSelf());
    EXPECT_TRUE(Noted(analytics, "unlock_mask " + std::string(BlockMaskController::maskNames[mask]) + " 0"));
  }
  EXPECT_EQ(Data().coinsCount(), 50);
  // The notice tells the player in Chinese that the video played and the reward was given.
  EXPECT_THAT(test::ShownTexts(), Contains("视频广告播放成功!奖励已下发"));
}

TEST_F(MasksTabTest, AnUnwatchedVideoGivesNothing) {
  publisher.replies.clear();  // the video never reports its end
  ShopMasksController& tab = Open();
  Card(tab, kWheelOnlyMask).BtnVd();
  // A full second gives a wrongly granted mask time to appear.
  simulation.Run(1);
  EXPECT_FALSE(Data().IsMaskPurchased(kWheelOnlyMask));
  EXPECT_EQ(Data().activeMaskIndex(), 0);
}

TEST_F(MasksTabTest, TheNewestBuyableMaskGetsTheBadgeAndTheScroll) {
  // Mask 7 would get the badge, but it is owned, so the search goes down to 6.
  Data().setAllScore(1'000'000);  // the top level, where mask 7 is the last to become buyable
  Data().PurchaseMask(7);         // owned masks are passed over
  Data().setMasksToUnlock(2);
  ShopMasksController& tab = Open();
  std::vector<int> badged;
  for (int mask = 0; mask < tab.masksCount; ++mask) {
    if (Card(tab, mask).badgeTransform->gameObject().activeSelf()) badged.push_back(mask);
  }
  EXPECT_THAT(badged, ElementsAre(6));
  // Opening the tab uses up the count of newly unlocked masks, set to 2 above.
  EXPECT_EQ(Data().masksToUnlock(), 0);
}

TEST_F(MasksTabTest, TheWornMaskIsScrolledIntoTheMiddle) {
  Data().PurchaseMask(9);
  Data().setActiveMaskIndex(9);
  ShopMasksController& tab = Open();
  simulation.Step();
  // 80 is half of a 160 wide view, and 9.5 * 97 + 6 is the middle of card 9, so the content moves
  // to -847.5.
  EXPECT_FLOAT_EQ(tab.contentTransform->anchoredPosition().x, 80 - 9.5f * 97 - 6);
}

}  // namespace
}  // namespace game
