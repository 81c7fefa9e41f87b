/*
 * Checks offers, purchases and the player data that depends on them. Local offers open by the
 * device clock after the tutorial and follow one another; a server offer, set by its timestamp,
 * takes precedence. Purchases enter through the Iap calls of dm(), and tests read the result from
 * coins, spins, recorded events and the platform's purchase list. Stores are small Purchaser
 * components added to the scene.
 */
#include <set>

#include "economy/purchaser.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "tests/data/data_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;

class OffersTest : public DataFixture {
 protected:
  // The first offer opens exactly two days after the tutorial ends, so it is just open on return.
  void StartFirstLocalOffer() {
    dm().setTutorialStage(TutorialStage::Complete);
    sim.AdvanceDeviceClock(2 * kDay);
  }
};

TEST_F(OffersTest, NothingIsOfferedBeforeTheTutorialIsComplete) {
  for (int day = 0; day < 10; ++day, sim.AdvanceDeviceClock(kDay))
    ASSERT_EQ(dm().specialOfferAvailable(), -1);
}

TEST_F(OffersTest, LocalOffersFollowOneAnotherAndCycleAlsoPastTheYear2038) {
  // Signed 32-bit seconds end at INT_MAX, in January 2038. Starting one day before, the first wait
  // of two days already crosses that point.
  sim.SetDeviceClock(INT_MAX - kDay);
  dm().setTutorialStage(TutorialStage::Complete);
  for (const auto& [wait, coins] :
       {std::pair{2 * kDay, 1100}, {5 * kDay, 3500}, {5 * kDay, 7100}, {5 * kDay, 1100}}) {
    SCOPED_TRACE(coins);
    // The running wait and the place in the cycle have to survive a launch, so they must come from
    // the stored preferences.
    Relaunch();
    sim.AdvanceDeviceClock(wait - 1);
    EXPECT_EQ(dm().specialOfferAvailable(), -1);
    sim.AdvanceDeviceClock(1);
    EXPECT_EQ(dm().specialOfferAvailable(), 1);
    EXPECT_EQ(dm().specialOfferCoins(), coins);
    // An offer stays open for one day; the next wait counts from its end.
    sim.AdvanceDeviceClock(kDay - 400);
    EXPECT_EQ(dm().specialOfferTimeRest(), 400);
    sim.AdvanceDeviceClock(400);
    EXPECT_EQ(dm().specialOfferTimeRest(), 0);
  }
}

TEST_F(OffersTest, TheServerOfferGoesFirstAndClosesWithoutTouchingTheLocalOne) {
  StartFirstLocalOffer();
  Keys::specialOfferTimestamp.Set(clock().CurrentTime() - 100);
  // 0 stands for the server offer and 1 for the local one.
  EXPECT_EQ(dm().specialOfferAvailable(), 0);
  EXPECT_EQ(dm().specialOfferTimeRest(), kDay - 100);
  dm().ProcessPurchase(8);
  EXPECT_EQ(dm().coinsCount(), 5000);
  EXPECT_EQ(dm().freeSpins(), 5);
  // The local offer shows again with its own coins, so only the server offer was closed.
  EXPECT_EQ(dm().specialOfferCoins(), 1100);
}

TEST_F(OffersTest, ACoinPackBoughtAsTheOfferDeliversTheOfferOnce) {
  StartFirstLocalOffer();
  const auto closed = Record(DataManager::SpecialOfferDisabled);
  // Makes the next purchase count as the offer: product 0 brings 1100 coins and 3 spins. The
  // purchase uses the mark up, so the second one brings the pack's own 1000, giving 2100.
  dm().setSpecialOfferPurchasing(true);
  dm().IapPurchased(0, 0, "");
  EXPECT_EQ(dm().coinsCount(), 1100);
  EXPECT_EQ(dm().freeSpins(), 3);
  EXPECT_THAT(*closed, ElementsAre(true));
  // The entry's name ends with the second at which the offer opened, giving each opening its own
  // entry. The next offer opens five days after this purchase, on day 7.
  EXPECT_EQ(PreferenceStore().GetInt("zvrn.ksopr" + std::to_string(kStart + 2 * kDay)), 2);
  EXPECT_EQ(Keys::localOfferTimestamp.Get(), kStart + 7 * kDay);

  dm().IapPurchased(0, 0, "");
  EXPECT_EQ(dm().coinsCount(), 2100);
}

TEST_F(OffersTest, ClosingAnOfferThatJustRanOutSchedulesOneSuccessor) {
  StartFirstLocalOffer();
  sim.AdvanceDeviceClock(kDay);
  const auto closed = Record(DataManager::SpecialOfferDisabled);
  dm().DisableSpecialOffer();
  dm().DisableSpecialOffer();
  EXPECT_THAT(*closed, ElementsAre(true));
  // The index moves from 0 to 1 and not to 2, as the second call finds nothing left to close.
  EXPECT_EQ(dm().offerIndex(), 1);
}

TEST_F(OffersTest, APurchaseIsDeliveredAnnouncedAndReportedAtTheRevenueShare) {
  const auto announced = Record(DataManager::OnIapPurchased);
  // Restored and zero-price products are delivered and announced, but neither is reported as
  // revenue or makes the player a buyer.
  dm().IapRestored(6);
  dm().IapPurchased(9, 0, "EUR");
  EXPECT_TRUE(dm().rcDoubleCoinsPurchased());
  EXPECT_EQ(dm().playerType(), PlayerType::Undefined);

  dm().IapPurchased(5, 10, "EUR");
  // While the key is on, 10 is reported as 7; once it is off, the full 10 goes out.
  Keys::trackRevenue.Set(false);
  dm().IapPurchased(7, 10, "USD");
  EXPECT_EQ(dm().coinsCount(), 62'500);
  EXPECT_TRUE(dm().rcNoAdsPurchased());
  EXPECT_THAT(*announced, ElementsAre(6, 9, 5, 7));
  EXPECT_THAT(platform->purchases, ElementsAre(Pair(FloatEq(7), "EUR"), Pair(FloatEq(10), "USD")));
}

TEST_F(OffersTest, TheStoreRefusesAndNothingIsDelivered) {
  const auto announced = Record(DataManager::OnIapPurchased);
  dm().IapPurchase(0);  // before the store's object exists
  engine::NewObject("store").AddComponent<Purchaser>().iapsInfo = {{"id", "name", "description", true}};
  dm().IapPurchase(0);
  dm().IapRestore();
  EXPECT_EQ(dm().coinsCount(), 0);
  EXPECT_THAT(*announced, IsEmpty());
  EXPECT_EQ(dm().IapPrice(0), std::nullopt);
  EXPECT_EQ(dm().IapNameKey(0), "name");
  EXPECT_EQ(dm().IapDescriptionKey(1), "");
}

TEST_F(OffersTest, TheLoadingOverlayStaysOnlyWhileTheStoreIsAtWork) {
  struct OpenStore : Purchaser {
    bool BuyProduct(int product) override { return product == 1; }
    bool RestorePurchases() override { return true; }
  };
  engine::NewObject("store").AddComponent<OpenStore>();
  engine::NewObject("sounds").AddComponent<SoundController>();
  engine::GameObject& canvas = engine::NewObject("canvas");
  auto& screens = canvas.AddComponent<GameStateController>();
  screens.setEnabled(false);
  screens.mainCanvas = canvas;
  screens.loadingOverlayTemplate = engine::NewTemplate("overlay");
  // The step lets a shown or removed overlay take effect. The canvas has no other children, so any
  // child is the overlay.
  const auto overlayShown = [&] {
    sim.Step();
    return canvas.transform().childCount() > 0;
  };

  // This store refuses product 0, so no overlay may remain. A failure, a delivery and the end of a
  // restore each have to remove it.
  dm().IapPurchase(0);
  EXPECT_FALSE(overlayShown());
  dm().IapPurchase(1);
  EXPECT_TRUE(overlayShown());
  dm().IapPurchaseFailed(1);
  EXPECT_FALSE(overlayShown());
  dm().IapPurchase(1);
  dm().IapPurchased(1, 1, "EUR");
  EXPECT_FALSE(overlayShown());
  dm().IapRestore();
  EXPECT_TRUE(overlayShown());
  dm().IapRestoringFinish();
  EXPECT_FALSE(overlayShown());
}

TEST_F(OffersTest, DeathsMakeANotBuyerAndOnlyABuyerSeesNoVideos) {
  const auto state = [] {
    return std::tuple(dm().playerType(), dm().playerTypeCounter(), dm().videoAdsEnabledForUser());
  };
  // Four deaths are too few and the fifth decides. The counter then stands still at 5 until a
  // purchase sets it to 0, after which six further deaths turn the buyer back.
  dm().CountPlayerDeath(4);
  EXPECT_EQ(state(), std::tuple(PlayerType::Undefined, 4, true));
  dm().CountPlayerDeath(1);
  dm().CountPlayerDeath(2);
  EXPECT_EQ(state(), std::tuple(PlayerType::NotBuyer, 5, true));
  dm().IapPurchased(0, 1, "EUR");
  EXPECT_EQ(state(), std::tuple(PlayerType::Buyer, 0, false));
  dm().CountPlayerDeath(6);
  EXPECT_EQ(state(), std::tuple(PlayerType::NotBuyer, 6, true));
}

TEST_F(OffersTest, TheTestGroupIsDrawnOnceAndDecidesOnVideos) {
  Keys::testIapMonetization.Set(true);
  std::set<int> groups;
  for (int installation = 0; installation < 20; ++installation) {
    // 0 means not drawn yet, so each round acts as a new installation. With even odds, 20 draws
    // miss one of the two groups about twice in a million runs.
    Keys::testUserIndex.Set(0);
    const int group = *groups.insert(dm().testUserIndex()).first;
    EXPECT_EQ(dm().videoAdsEnabledForUser(), group == 1);
  }
  EXPECT_THAT(groups, ElementsAre(1, 2));
}

TEST_F(OffersTest, PromptsFollowTheirMaps) {
  std::vector<int> refillTimes, rateLevels;
  for (int n = 0; n <= 21; ++n) {
    dm().setOutOfEnergyCount(n);
    if (dm().canShowRefillPopup()) refillTimes.push_back(n);
    if (dm().ShowRateUsAfterLevel(n)) rateLevels.push_back(n);
  }
  EXPECT_THAT(refillTimes, ElementsAre(1, 4, 11, 19));
  EXPECT_THAT(rateLevels, ElementsAre(3, 5, 8, 12, 16, 20, 21));
  dm().setRateUsDone(true);
  // Level 3 was in the list above, so only the finished rating can hold the prompt back.
  EXPECT_FALSE(dm().ShowRateUsAfterLevel(3));
}

}  // namespace
}  // namespace game
