/*
 * Checks the special offer popup from opening through purchase to its end, for offers set by the
 * server and offers set locally. Helpers store a start time and a length around the current game
 * time, and Open() then waits until the popup can be touched. Purchases go either to the game's
 * own store or to a test store that refuses, delivers or leaves the purchase open. The results are
 * read from the data store, the popup and the loading overlay.
 */
#include "economy/offer/special_offer_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/offer/offer_time_controller.h"
#include "economy/purchaser.h"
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

bool OverlayShown() {
  return States().mainCanvas->FindChild("loading overlay") != nullptr;
}

// A store that notes what the screen showed while it was asked, and answers as it is told.
class TestPurchaser : public Purchaser {
 public:
  // Refuse fails at once, Deliver grants before the call returns, and Pend accepts but leaves the
  // purchase open until the test ends it.
  enum class Answer { Refuse, Deliver, Pend };

  bool BuyProduct(int ind) override {
    asked.push_back(ind);
    // Noted before the answer is given, because the overlay is already gone when the test looks
    // again after a refusal.
    overlayWhileAsked = OverlayShown();
    switch (answer) {
      case Answer::Refuse:
        return false;
      case Answer::Deliver:
        // The delivery reaches the data store while the buyer is still inside BuyProduct, so
        // callers must cope with the grant arriving before the true.
        DataManager::Instance()->IapPurchased(ind, 0, "");
        return true;
      case Answer::Pend:
        return true;
    }
    return false;
  }

  Answer answer = Answer::Refuse;
  std::vector<int> asked;
  bool overlayWhileAsked = false;
};

class SpecialOfferTest : public testing::Test {
 protected:
  SpecialOfferTest() {
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    // Offers are measured against game time, so no offer can be set up before the clock is ready.
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  static std::int64_t Now() { return TimeManager::Instance()->CurrentTime(); }

  // A server offer that started 100 s ago and has `left` seconds to go.
  static void StartServerOffer(int left = 3600) {
    // Start plus length is (now - 100) + (100 + left), so the offer ends `left` seconds from now.
    Keys::specialOfferTimestamp.Set(Now() - 100);
    Keys::specialOfferTimeLimit.Set(100 + left);
  }
  static void StartLocalOffer(int index, int left = 3600) {
    // The index is also the product that the popup will sell.
    Keys::localOfferIndex.Set(index);
    Keys::localOfferTimestamp.Set(Now() - 10);
    Keys::localOfferTimeLimit.Set(10 + left);
  }

  // Waits for touches as well as for the popup, since a test may tap the button right afterwards.
  SpecialOfferController& Open() {
    States().ShowSpecialOffer();
    EXPECT_TRUE(simulation_.RunUntil(
        [] { return FindObjectOfType<SpecialOfferController>() && States().touchesEnabled(); }));
    return popup();
  }
  // Needs an open popup. Gone() is the check for its absence.
  static SpecialOfferController& popup() { return *FindObjectOfType<SpecialOfferController>(); }
  static bool Gone() { return FindObjectOfType<SpecialOfferController>() == nullptr; }
  static OfferTimeController& countdown() { return *FindObjectOfType<OfferTimeController>(); }

  // The component belongs to the game object it is added to, so the returned reference is good
  // just as long as that object lives.
  TestPurchaser& InstallStore(TestPurchaser::Answer answer) {
    auto& store = States().gameObject().AddComponent<TestPurchaser>();
    store.answer = answer;
    return store;
  }

  test::Simulation simulation_;
};

TEST_F(SpecialOfferTest, OffersTheProductOfTheRunningOffer) {
  StartServerOffer();
  EXPECT_EQ(Open().productIndex(), 5);
  popup().BtnExitPressed();
  EXPECT_TRUE(simulation_.RunUntil(Gone));

  // A start time of zero takes the server offer away, so that the local one can take its place.
  Keys::specialOfferTimestamp.Set(0);
  StartLocalOffer(2);
  // 1 stands for a local offer, 0 for a server offer and -1 for none.
  ASSERT_EQ(Data().specialOfferAvailable(), 1);
  EXPECT_EQ(Open().productIndex(), 2);
}

TEST_F(SpecialOfferTest, ShowsTheBundleAndTheBuyLabelWithoutAPrice) {
  StartServerOffer();
  Open();
  EXPECT_THAT(test::ShownTexts(), testing::IsSupersetOf({std::to_string(Data().specialOfferCoins()),
                                                         std::to_string(Data().specialOfferSpins())}));
  EXPECT_EQ(popup().lblBtnBuyText->textKey(), "str.btn.buy");
}

struct TimeCase {
  int seconds;
  std::string first, firstUnit, second, secondUnit;
};

class OfferCountdownTest : public SpecialOfferTest, public testing::WithParamInterface<TimeCase> {};

TEST_P(OfferCountdownTest, ShowsTheTwoLargestUnits) {
  // Long enough that the offer can't run out while the labels are tested.
  StartServerOffer(100000);
  Open();
  const TimeCase& c = GetParam();
  // The labels are read before another frame runs, so the live countdown can't write over the
  // value set here.
  countdown().UpdateLabelsWithTimeValue(c.seconds);
  EXPECT_EQ(countdown().lblMinValueTransform->text(), c.first);
  EXPECT_EQ(countdown().lblMinTransform->textKey(), c.firstUnit);
  EXPECT_EQ(countdown().lblSecValueTransform->text(), c.second);
  EXPECT_EQ(countdown().lblSecTransform->textKey(), c.secondUnit);
}

// 3599 and 3600 sit on either side of the change from minutes to hours. 7322 is 2 h 2 min 2 s and
// loses its seconds, and a negative time is shown as zero.
INSTANTIATE_TEST_SUITE_P(Times, OfferCountdownTest,
                         testing::Values(TimeCase{90, "1", "str.minutes", "30", "str.seconds"},
                                         TimeCase{3600, "1", "str.hours", "0", "str.minutes"},
                                         TimeCase{3599, "59", "str.minutes", "59", "str.seconds"},
                                         TimeCase{7322, "2", "str.hours", "2", "str.minutes"},
                                         TimeCase{-5, "0", "str.minutes", "0", "str.seconds"}));

TEST_F(SpecialOfferTest, TheCountdownCountsDownAndEndsTheOfferWithThePopup) {
  StartServerOffer(3);
  Open();
  const float start = countdown().timeToEnd();
  // Opening uses up part of the 3 seconds. More than one must be left, or the offer would end
  // during the run below.
  EXPECT_GT(start, 1);
  simulation_.Run(1);
  EXPECT_NEAR(countdown().timeToEnd(), start - 1, 0.05);
  EXPECT_TRUE(simulation_.RunUntil(Gone, 5));
  EXPECT_EQ(Data().specialOfferAvailable(), -1);
  // An ending offer must give touches back as a normal close does.
  EXPECT_TRUE(States().touchesEnabled());
}

TEST_F(SpecialOfferTest, TheBackKeyClosesAlsoDuringTheTutorial) {
  StartServerOffer();
  Open();
  // The stage is changed after opening, so just the closing happens under the tutorial.
  Data().setTutorialStage(TutorialStage::Story);
  simulation_.PressBackKey();
  EXPECT_TRUE(simulation_.RunUntil(Gone, 2));
}

TEST_F(SpecialOfferTest, TheInertStoreGrantsNothingAndForgetsThePurchase) {
  StartServerOffer();
  Data().setCoinsCount(10);
  const int spins = Data().freeSpins();
  Open();
  // The label's parent is the button. A real tap also checks that nothing lies over it.
  simulation_.Tap(popup().lblBtnBuyText->transform().parent()->gameObject());
  simulation_.Step();
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Data().coinsCount(), 10);
  EXPECT_EQ(Data().freeSpins(), spins);
  EXPECT_FALSE(Gone());
  EXPECT_FALSE(Data().specialOfferPurchasing());

  // A coin pack bought later is a coin pack.
  Data().IapPurchased(0, 0, "");
  // Product 0 gives its own 1000 coins and not the bundle, and the server offer is still running
  // afterwards.
  EXPECT_EQ(Data().coinsCount(), 10 + 1000);
  EXPECT_EQ(Data().specialOfferAvailable(), 0);
}

TEST_F(SpecialOfferTest, ARefusalShowsTheOverlayOnlyWhileTheStoreIsAsked) {
  StartServerOffer();
  TestPurchaser& store = InstallStore(TestPurchaser::Answer::Refuse);
  Open();
  popup().BtnBuyPressed();
  // The store was asked once, for the server offer's product.
  EXPECT_THAT(store.asked, testing::ElementsAre(5));
  EXPECT_TRUE(store.overlayWhileAsked);
  simulation_.Step();
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Data().specialOfferPurchasing());
  EXPECT_FALSE(Gone());
}

TEST_F(SpecialOfferTest, ADeliveredPurchaseGrantsTheBundleAndEndsTheOffer) {
  StartLocalOffer(1);
  TestPurchaser& store = InstallStore(TestPurchaser::Answer::Deliver);
  Data().setCoinsCount(10);
  // Amounts are noted before the purchase, because a delivery both changes the counts and ends the
  // offer.
  const int spins = Data().freeSpins();
  const int coins = Data().specialOfferCoins();
  const int offerSpins = Data().specialOfferSpins();
  Open();
  popup().BtnBuyPressed();
  EXPECT_THAT(store.asked, testing::ElementsAre(1));
  EXPECT_EQ(Data().coinsCount(), 10 + coins);
  EXPECT_EQ(Data().freeSpins(), spins + offerSpins);
  EXPECT_TRUE(simulation_.RunUntil(Gone, 2));
  EXPECT_FALSE(Data().specialOfferPurchasing());
}

TEST_F(SpecialOfferTest, ClosingForgetsAPurchaseThatIsStillOpen) {
  StartServerOffer();
  InstallStore(TestPurchaser::Answer::Pend);
  Open();
  popup().BtnBuyPressed();
  EXPECT_TRUE(Data().specialOfferPurchasing());
  // A failure reported later ends the purchase but leaves the popup open, so the player can press
  // again.
  Data().IapPurchaseFailed(5);
  EXPECT_FALSE(Data().specialOfferPurchasing());

  popup().BtnBuyPressed();
  // The second purchase gets no answer at all, so closing the popup has to clear the flag by
  // itself.
  popup().BtnExitPressed();
  EXPECT_TRUE(simulation_.RunUntil(Gone, 2));
  EXPECT_FALSE(Data().specialOfferPurchasing());
}

}  // namespace
}  // namespace game
