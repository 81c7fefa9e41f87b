/*
 * Tests the prize wheel from its static helpers up to the popup in the running main scene. The
 * popup tests launch the game, finish the tutorial, wait for the clock, open the wheel and step
 * simulated frames. SpinWheel picks a cooldown that decides where the wheel stops, and tests that
 * need a known sector overwrite it at once. When the wheel stops, the prize is paid and the play
 * counted, and the prize view follows. Tests that open the wheel several times wait for the old
 * popup to go before they open the next.
 */
#include "economy/wheel/roulette_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "ads/ads_manager.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "data/time_manager.h"
#include "economy/shop/block_mask_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/game_driver.h"
#include "tests/support/recording_plugin_manager.h"

namespace game {
namespace {

using Type = RouletteContentType;
using engine::FindObjectOfType;

// Dereferences the singleton, so the game must have been launched first, which the popup fixtures
// do in their constructors.
GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// ---- Layout and landing map, without a scene ----

struct LayoutCase {
  std::vector<RouletteSectorInfo> stored;
  std::vector<RouletteSectorInfo> expected;
};

class WheelLayoutTest : public testing::TestWithParam<LayoutCase> {};

// The index is the sector number. Sector 5 holds 10 coin units, which at 25 coins a unit make the
// 250 that the tests on the default wheel expect.
const std::vector<RouletteSectorInfo> kDefault = {
    {Type::Label, 1}, {Type::Label, 8},  {Type::Label, 1}, {Type::Prize, 1},
    {Type::Label, 1}, {Type::Label, 10}, {Type::Label, 1}, {Type::Shield, 1},
};

// Lays head over the default from sector 0 on. It must have at most eight items, because the loop
// writes into the existing elements and does not grow the vector.
std::vector<RouletteSectorInfo> DefaultFrom(std::vector<RouletteSectorInfo> head) {
  std::vector<RouletteSectorInfo> sectors = kDefault;
  for (std::size_t i = 0; i < head.size(); ++i) sectors[i] = head[i];
  return sectors;
}

TEST_P(WheelLayoutTest, HoldsEightKnownSectors) {
  EXPECT_EQ(RouletteController::WheelLayout(GetParam().stored), GetParam().expected);
}

// An empty layout gives the whole default, and two stored sectors leave 2 to 7 to it. The unknown
// types 9 and 255 become Shield and keep their values, and eleven sectors are cut to eight.
INSTANTIATE_TEST_SUITE_P(Layouts, WheelLayoutTest,
                         testing::Values(LayoutCase{{}, kDefault},
                                         LayoutCase{{{Type::Energy, 3}, {Type::Shield, 2}},
                                                    DefaultFrom({{Type::Energy, 3}, {Type::Shield, 2}})},
                                         LayoutCase{{{static_cast<Type>(9), 4}, {static_cast<Type>(255), 1}},
                                                    DefaultFrom({{Type::Shield, 4}, {Type::Shield, 1}})},
                                         LayoutCase{std::vector<RouletteSectorInfo>(11, {Type::Energy, 2}),
                                                    std::vector<RouletteSectorInfo>(8, {Type::Energy, 2})}));

struct AngleCase {
  float angle;
  int sector;
};

class SectorAtAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(SectorAtAngleTest, MapsTheAngleUnderTheArrow) {
  EXPECT_EQ(RouletteController::SectorAtAngle(GetParam().angle), GetParam().sector) << GetParam().angle;
}

// Sector numbers fall as the angle grows, and an edge belongs to the sector that ends there: 47 is
// still 7 while 47.1 is 6, and 92 is 6 while 92.5 is 5. A negative angle counts as itself plus
// 360, so -43 reads as 317, sector 1, and -42.9 as 317.1, sector 0.
INSTANTIATE_TEST_SUITE_P(Angles, SectorAtAngleTest,
                         testing::Values(AngleCase{0, 0}, AngleCase{0.5f, 0}, AngleCase{1.5f, 7},
                                         AngleCase{47, 7}, AngleCase{47.1f, 6}, AngleCase{317, 1},
                                         AngleCase{317.1f, 0}, AngleCase{137, 5}, AngleCase{92.5f, 5},
                                         AngleCase{92, 6}, AngleCase{359.9f, 0}, AngleCase{-43, 1},
                                         AngleCase{-42.9f, 0}, AngleCase{360, 0}));

// ---- The popup in the real main scene ----

class RouletteTest : public testing::Test {
 protected:
  RouletteTest() {
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    // Energy and spins are credited once the clock is ready, so the wait keeps a late credit out
    // of the balances that a test compares. It is an EXPECT because the ASSERT macros contain a
    // return that does not compile in a constructor.
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  // The popup may exist before it takes input, so its presence, active buttons and enabled touches
  // are awaited together. The reference returned is good until the popup closes.
  RouletteController& Open() {
    States().ShowRoulette();
    EXPECT_TRUE(simulation_.RunUntil([] {
      auto* wheel = FindObjectOfType<RouletteController>();
      return wheel && wheel->buttonsAreActive && States().touchesEnabled();
    }));
    return wheel();
  }
  // Searches at each call, so a popup must be open. After a close and another Open it gives the
  // new one.
  static RouletteController& wheel() { return *FindObjectOfType<RouletteController>(); }

  // Spins with the given cooldown and answers the sector the wheel came to rest in.
  int SpinWithCooldown(float cooldown) {
    wheel().SpinWheel(1);
    // SpinWheel has just picked its own cooldown, so the override must follow it. It must also
    // come before a frame is stepped, or part of the spin would run with the picked value.
    wheel().wheelSpeedCooldown = cooldown;
    EXPECT_TRUE(simulation_.RunUntil([] { return !wheel().rotateWheel; }));
    return wheel().landedSector;
  }
  // Lands and waits for the prize view to be ready.
  void LandOnPrizeView(float cooldown = 1.66f) {
    SpinWithCooldown(cooldown);
    // The prize is paid as soon as the wheel stops, but the view changes later. Waiting for the
    // stop alone would leave the labels and buttons of the prize view unready.
    EXPECT_TRUE(simulation_.RunUntil([] {
      return !wheel().activeContentIsWheel && wheel().buttonsAreActive && States().touchesEnabled();
    }));
  }

  test::Simulation simulation_;
};

struct BiasCase {
  float cooldown;
  int frameOffset;  // frames stepped before the spin, to vary the physics step's phase
  // The sectors accepted. A cooldown of 1.90 may stop in either of the neighbours 0 and 1, while
  // 1.66 must give 5 at each offset tried.
  std::vector<int> sectors;
};

// The parameter comes in through WithParamInterface because RouletteTest already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class RouletteBiasTest : public RouletteTest, public testing::WithParamInterface<BiasCase> {};

TEST_P(RouletteBiasTest, BiasedCooldownsStopOnTheirSectors) {
  Open();
  simulation_.Step(GetParam().frameOffset);
  const int sector = SpinWithCooldown(GetParam().cooldown);
  EXPECT_THAT(GetParam().sectors, testing::Contains(sector)) << "stopped at " << -wheel().wheelRotation;
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, RouletteBiasTest,
                         testing::Values(BiasCase{1.66f, 0, {5}}, BiasCase{1.66f, 1, {5}},
                                         BiasCase{1.66f, 2, {5}}, BiasCase{1.90f, 0, {0, 1}},
                                         BiasCase{1.90f, 1, {0, 1}}, BiasCase{1.90f, 2, {0, 1}}));

TEST_F(RouletteTest, TheBiasedSectorPaysTwoHundredFiftyCoins) {
  Open();
  const int before = Data().coinsCount();
  LandOnPrizeView(1.66f);
  EXPECT_EQ(wheel().landedSector, 5);
  EXPECT_EQ(Data().coinsCount(), before + 250);
  EXPECT_EQ(wheel().rewardType, Type::Label);
  // The reward fields keep units, not coins: 10 units at 25 coins are the 250 paid.
  EXPECT_EQ(wheel().rewardValue, 10);
}

TEST_F(RouletteTest, WinChanceFollowsThePlaysCount) {
  Open();
  // Counts how often each cooldown is picked. The plays count is set again before each spin
  // because it decides the chance of a biased pick. No frame is stepped, so these spins never
  // stop, pay or count as plays.
  const auto cooldowns = [&](int playsCount, int spins) {
    std::map<float, int> seen;
    for (int i = 0; i < spins; ++i) {
      Data().setRoulettePlaysCount(playsCount);
      wheel().SpinWheel(1);
      // Rounded to thousandths, a biased cooldown equals the literal 1.66f or 1.9f exactly, which
      // the comparisons below rely on, and repeats fall under one map key.
      ++seen[std::round(wheel().wheelSpeedCooldown * 1000) / 1000];
    }
    return seen;
  };

  // The first play ever always hits, the second half the time, every later one never.
  const std::map<float, int> first = cooldowns(0, 60);
  for (const auto& [cooldown, count] : first) EXPECT_THAT(cooldown, testing::AnyOf(1.66f, 1.9f));
  // Both biased cooldowns have to turn up within the 60 spins, not just one of them.
  EXPECT_EQ(first.size(), 2U);

  int biased = 0;
  for (const auto& [cooldown, count] : cooldowns(1, 200)) {
    if (cooldown == 1.66f || cooldown == 1.9f) biased += count;
  }
  // At 50 percent, 200 spins give 100 on average with a standard deviation of about 7, so a margin
  // of 30 is more than four deviations.
  EXPECT_NEAR(biased, 100, 30);

  for (const int plays : {2, 40}) {
    const std::map<float, int> later = cooldowns(plays, 100);
    // More than 50 different values in 100 spins show a spread instead of a few fixed picks. The
    // map is sorted, so its first and last keys are the smallest and the largest cooldown.
    EXPECT_GT(later.size(), 50U);
    EXPECT_GE(later.begin()->first, 1.48f);
    EXPECT_LE(later.rbegin()->first, 1.96f);
  }
}

TEST_F(RouletteTest, UnbiasedSpinsEndInEverySector) {
  // Five plays are past the first two, which are the ones with a bias. Finished spins only raise
  // the count, so all 48 stay unbiased.
  Keys::roulettePlaysCount.Set(5);
  Open();
  std::map<int, int> landed;
  for (int i = 0; i < 48; ++i) {
    wheel().SpinWheel(1);
    EXPECT_TRUE(simulation_.RunUntil([] { return !wheel().rotateWheel; }));
    ++landed[wheel().landedSector];
  }
  EXPECT_EQ(landed.size(), 8U);
}

struct BoxCase {
  int mask;  // a wheel-only mask still to win, or -1
  int maskWeight, energyWeight, shieldWeight, coinWeight;
  // The expected share of the kinds that may come up. A kind left out must not be drawn at all.
  std::map<Type, double> shares;
};

class MysteryBoxTest : public RouletteTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(MysteryBoxTest, SharesFollowTheWeights) {
  const BoxCase& c = GetParam();
  Keys::rouletteBoxChanceMask.Set(c.maskWeight);
  Keys::rouletteBoxChanceEnergy.Set(c.energyWeight);
  Keys::rouletteBoxChanceShields.Set(c.shieldWeight);
  Keys::rouletteBoxChanceMoney.Set(c.coinWeight);
  constexpr int kDraws = 20000;
  std::map<Type, int> counts;
  for (int i = 0; i < kDraws; ++i) {
    // The draw is static and works from the data manager and the mask index, so no popup has to be
    // open.
    const RouletteController::BoxPrize prize = RouletteController::DrawMysteryBox(Data(), c.mask);
    ++counts[prize.kind];
    if (prize.kind == Type::Label) {
      ASSERT_GE(prize.value, 8);
      ASSERT_LE(prize.value, 12);
    } else {
      // Only coins vary in amount, from 8 to 12 units. Energy and shields come singly, and a mask
      // carries 0.
      ASSERT_EQ(prize.value, prize.kind == Type::Prize ? 0 : 1);
    }
  }
  for (const auto& [kind, count] : counts) EXPECT_TRUE(c.shares.contains(kind)) << static_cast<int>(kind);
  for (const auto& [kind, share] : c.shares) {
    // Indexing counts adds a zero for a kind that was never drawn, so a missing kind fails here.
    // Over 20,000 draws the standard deviation of a share of 0.5 is about 0.0035, well within
    // 0.015.
    EXPECT_NEAR(static_cast<double>(counts[kind]) / kDraws, share, 0.015) << static_cast<int>(kind);
  }
}

// With a mask to win, the weights 2, 0, 3 and 5 sum to 10 and give 0.2, 0.3 and 0.5. With -1 the
// mask's weight drops out and the sum is 8, so 3/8 = 0.375 and 5/8 = 0.625. When all the weights
// are 0, the box gives coins.
INSTANTIATE_TEST_SUITE_P(
    Weights, MysteryBoxTest,
    testing::Values(
        BoxCase{4, 2, 0, 3, 5, {{Type::Prize, 0.2}, {Type::Shield, 0.3}, {Type::Label, 0.5}}},
        BoxCase{-1, 2, 0, 3, 5, {{Type::Shield, 0.375}, {Type::Label, 0.625}}},
        BoxCase{4,
                1,
                1,
                1,
                1,
                {{Type::Prize, 0.25}, {Type::Energy, 0.25}, {Type::Shield, 0.25}, {Type::Label, 0.25}}},
        BoxCase{4, 0, 0, 0, 0, {{Type::Label, 1.0}}}));

struct GrantCase {
  std::string layout;  // every sector the same
  bool tutorial;
  // Coins, energy and shields are gains over the balances set at the start of the test. The two
  // tutorial fields are the whole purse after the spin.
  int coins, tutorCoins, energy, shields, tutorShields;
};

class RouletteGrantTest : public RouletteTest, public testing::WithParamInterface<GrantCase> {};

TEST_P(RouletteGrantTest, PaysTheLandedSector) {
  const GrantCase& c = GetParam();
  Keys::rouletteContent.Set(c.layout);
  Data().setCoinsCount(100);
  Data().setEnergyCount(Data().energyMax());
  Data().setPwShieldsCount(1);
  Open();
  // The stage changes with the popup already open, so the purse has to be chosen at the landing.
  // In the Story stage, 4 units at 25 put 100 into the tutorial coins and leave the balance at its
  // 100.
  if (c.tutorial) Data().setTutorialStage(TutorialStage::Story);
  LandOnPrizeView();
  EXPECT_EQ(Data().coinsCount(), 100 + c.coins);
  EXPECT_EQ(Data().tutorCoins(), c.tutorCoins);
  EXPECT_EQ(Data().energyCount(), Data().energyMax() + c.energy);
  EXPECT_EQ(Data().pwShieldsCount(), 1 + c.shields);
  EXPECT_EQ(Data().tutorShields(), c.tutorShields);
}

const std::string kAllCoins = "0:4 0:4 0:4 0:4 0:4 0:4 0:4 0:4";
const std::string kAllEnergy = "2:3 2:3 2:3 2:3 2:3 2:3 2:3 2:3";
const std::string kAllShields = "3:2 3:2 3:2 3:2 3:2 3:2 3:2 3:2";

INSTANTIATE_TEST_SUITE_P(Sectors, RouletteGrantTest,
                         testing::Values(GrantCase{kAllCoins, false, 100, 0, 0, 0, 0},
                                         GrantCase{kAllCoins, true, 0, 100, 0, 0, 0},
                                         // Energy goes past the cap, in the tutorial too.
                                         GrantCase{kAllEnergy, false, 0, 0, 3, 0, 0},
                                         GrantCase{kAllEnergy, true, 0, 0, 3, 0, 0},
                                         GrantCase{kAllShields, false, 0, 0, 0, 2, 0},
                                         GrantCase{kAllShields, true, 0, 0, 0, 0, 2}));

TEST_F(RouletteTest, TheDoubleRewardRepeatsTheLastPrizeAndShowsTwiceIt) {
  const struct {
    const char* layout;
    // Totals after both payments: 4 units at 25 pay 100 twice, 3 energy twice make 6, and 2
    // shields twice make 4.
    int coins, energy, shields;
    const char* key;
    const char* shown;
  } cases[] = {
      {"0:4 0:4 0:4 0:4 0:4 0:4 0:4 0:4", 200, 0, 0, "str.spins.coins", "200"},
      {"2:3 2:3 2:3 2:3 2:3 2:3 2:3 2:3", 0, 6, 0, "str.spins.energy", "6"},
      {"3:2 3:2 3:2 3:2 3:2 3:2 3:2 3:2", 0, 0, 4, "str.spins.shields", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    Keys::rouletteContent.Set(c.layout);
    Data().setCoinsCount(0);
    Data().setEnergyCount(Data().energyMax());  // full, so that none comes back with time
    Data().setPwShieldsCount(0);
    Open();
    LandOnPrizeView();
    wheel().OnAdPlaceFinished("p_watch_video");  // another place's end pays nothing
    // Calling the handler directly stands for a video watched to its end. It pays the last prize
    // once more, and the label then shows the doubled amount.
    wheel().OnAdPlaceFinished("p_double_reward");
    EXPECT_EQ(Data().coinsCount(), c.coins);
    EXPECT_EQ(Data().energyCount(), Data().energyMax() + c.energy);
    EXPECT_EQ(Data().pwShieldsCount(), c.shields);
    EXPECT_THAT(wheel().lblPrizeDescriprion->textKey(), testing::StartsWith(c.key));
    EXPECT_THAT(wheel().lblPrizeDescriprion->text(), testing::HasSubstr(c.shown));
    wheel().BtnClosePressed();
    // The old popup has to be gone before the next Open, whose search could otherwise find it in
    // place of the new one.
    ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }));
  }
}

TEST_F(RouletteTest, HidingTheDoubleRewardButtonStartsNoVideoWhereThePlaceHasNone) {
  Keys::rouletteContent.Set("0:4 0:4 0:4 0:4 0:4 0:4 0:4 0:4");
  Open();
  LandOnPrizeView();
  const int coins = Data().coinsCount();
  // Sets up the two things that the coroutine has to undo: a visible button and blocked touches.
  wheel().btnDoubleAwardTransform->SetActive(true);
  States().setTouchesEnabled(false);
  wheel().StartCoroutine(wheel().HideBtnDoubleReward());
  simulation_.Run(0.3);
  EXPECT_FALSE(wheel().btnDoubleAwardTransform->activeSelf());
  EXPECT_TRUE(States().touchesEnabled());
  // This goes through the ads manager's event, unlike the direct handler call in the double reward
  // test. No video was started from the wheel, so the event must not lead to a payment.
  AdsManager::Instance()->OnPlaceFinished.Raise("p_double_reward");
  EXPECT_EQ(Data().coinsCount(), coins) << "the wheel waits for no place that it did not start";
}

TEST_F(RouletteTest, ACoinPrizeNeitherWrapsTheBalanceNorTakesCoins) {
  // 1,000,000,000 x 4 is 4,000,000,000, past INT_MAX at 2,147,483,647, so neither the product nor
  // the sum may be left to plain int arithmetic. The balance stops at INT_MAX, and one that is
  // already there stays.
  const struct {
    int balance;
    std::int64_t baseValue;  // coins per unit
    const char* units;       // of every sector
    int after;
  } cases[] = {
      {INT_MAX - 10, INT_MAX, "4", INT_MAX},
      {100, 1'000'000'000, "4", INT_MAX},
      {100, 25, "2147483647", INT_MAX},
      {INT_MAX, 25, "4", INT_MAX},
      {100, -25, "4", 200},  // a coin unit below 0 is a tuning mistake: the built-in 25
      {100, INT_MIN, "4", 200},
      {100, 25, "-4", 100},          // units below 0 pay nothing and take nothing
      {100, 25, "2147483648", 100},  // which a number past int's range wraps to
      {100, 25, "4", 200},
  };
  for (const auto& [balance, baseValue, units, after] : cases) {
    SCOPED_TRACE(testing::Message() << balance << " + " << units << " x " << baseValue);
    // Eight equal sectors make the payout independent of where the wheel stops.
    std::string layout = std::string("0:") + units;
    for (int sector = 1; sector < 8; ++sector) layout += std::string(" 0:") + units;
    Keys::rouletteContent.Set(layout);
    // Goes into the store under the key's name, so the handling of a negative base value is left
    // to the code that reads it.
    PreferenceStore().SetInt(Keys::rouletteMoneyBaseValue.name(), baseValue);
    Data().setCoinsCount(balance);
    Open();
    LandOnPrizeView();
    EXPECT_EQ(Data().coinsCount(), after);
    wheel().BtnClosePressed();
    ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }));
  }
}

TEST_F(RouletteTest, AShortLayoutFillsFromTheDefault) {
  // The stored list covers sectors 0 and 1 only, and 7 is no known type. Neither may disturb
  // sector 5, which still pays 10 units at 25 coins.
  Keys::rouletteContent.Set("2:1 7:3");
  Open();
  // Sector 5 comes from the default layout, 250 coins.
  const int before = Data().coinsCount();
  LandOnPrizeView(1.66f);
  EXPECT_EQ(Data().coinsCount(), before + 250);
}

TEST_F(RouletteTest, PaidSpinSpendsNothingButCountsAsAPlay) {
  Data().setFreeSpins(1);
  Open();
  const int plays = Data().roulettePlaysCount();
  // A spin started with SpinWheel(1) leaves the free spins alone, while SpinWheel(0) spends one.
  // Both count as a play when the wheel stops.
  SpinWithCooldown(1.66f);
  EXPECT_EQ(Data().freeSpins(), 1);
  EXPECT_EQ(Data().roulettePlaysCount(), plays + 1);

  // A free spin is spent, and counted, when the wheel stops and pays: a crash while it turns keeps it.
  wheel().SpinWheel(0);
  wheel().wheelSpeedCooldown = 1.66f;
  // After one second the wheel must still be turning, so the checks that follow look at a spin
  // under way.
  simulation_.Run(1);
  ASSERT_TRUE(wheel().rotateWheel);
  EXPECT_EQ(Data().freeSpins(), 1);
  EXPECT_EQ(Data().roulettePlaysCount(), plays + 1);
  // Taken in mid-spin, so the 250 added afterwards show that the payment waits for the stop as
  // well.
  const int coins = Data().coinsCount();
  EXPECT_TRUE(simulation_.RunUntil([] { return !wheel().rotateWheel; }));
  EXPECT_EQ(Data().freeSpins(), 0);
  EXPECT_EQ(Data().roulettePlaysCount(), plays + 2);
  EXPECT_EQ(Data().coinsCount(), coins + 250);
}

TEST_F(RouletteTest, SpinButtonWithoutSpinsOpensTheCoinsPopup) {
  // No play has been counted yet, so setting the spins also restarts their timer, and none matures
  // while the test runs.
  Data().setFreeSpins(0);
  Open();
  EXPECT_FALSE(wheel().btnSpinTransform->activeSelf());
  EXPECT_TRUE(wheel().btnDoubleAwardTransform->activeSelf());
  const int plays = Data().roulettePlaysCount();
  // The hidden button's handler is called directly. It must neither turn the wheel nor count a
  // play.
  wheel().BtnSpinPressed();
  EXPECT_FALSE(wheel().rotateWheel);
  EXPECT_EQ(Data().roulettePlaysCount(), plays);
}

TEST_F(RouletteTest, PrizeViewLeadsBackToAWheelThatSpinsAgain) {
  Data().setFreeSpins(1);
  Open();
  EXPECT_EQ(wheel().lblBtnSpin->textKey(), "str.btn.spin");
  // This spin costs no free spin, so the one set above is still there when the wheel comes back.
  LandOnPrizeView();
  EXPECT_TRUE(wheel().btnSpinTransform->activeSelf());
  EXPECT_FALSE(wheel().btnCloseTransform->activeSelf());
  EXPECT_FALSE(wheel().btnDoubleAwardTransform->activeSelf());
  // In the prize view the same button leads back to the wheel instead of spinning it.
  simulation_.Tap(*wheel().btnSpinTransform);
  EXPECT_TRUE(simulation_.RunUntil(
      [] { return wheel().activeContentIsWheel && wheel().buttonsAreActive && States().touchesEnabled(); }));
  EXPECT_EQ(wheel().lblBtnSpin->textKey(), "str.btn.spinAgain");
  EXPECT_TRUE(wheel().btnCloseTransform->activeSelf());
}

TEST_F(RouletteTest, ABoxSectorRevealsItsPrize) {
  Keys::rouletteContent.Set("1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1");
  Open();
  SpinWithCooldown(1.66f);
  // While the box has yet to show its prize, prizeType differs from kUndefined and the description
  // is hidden. The return to kUndefined marks the reveal, which the mask test waits for too.
  EXPECT_NE(wheel().prizeType, RouletteController::kUndefined);
  EXPECT_FALSE(wheel().lblPrizeDescriprion->gameObject().activeSelf());
  EXPECT_TRUE(simulation_.RunUntil([] { return wheel().prizeType == RouletteController::kUndefined; }));
  EXPECT_TRUE(wheel().lblPrizeDescriprion->gameObject().activeSelf());
}

// The wheel with platform services that note the tracked events.
class RouletteMaskPrizeTest : public testing::Test {
 protected:
  RouletteMaskPrizeTest() {
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  test::Simulation simulation_;
  // Members are initialised in the order of their declaration, before the constructor's body. So
  // the simulation is built first, then the recording manager is installed, and only then is the
  // game launched. Declaring this member above the simulation would change that order.
  test::RecordingPluginManager& platform_ = test::RecordingPluginManager::Install();
};

TEST_F(RouletteMaskPrizeTest, ABoxThatGivesAMaskTracksItAndShowsItAtItsOwnSize) {
  Keys::rouletteContent.Set("1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1");
  // The mask has the only weight above 0, so the box gives a mask as long as there is one to win.
  Keys::rouletteBoxChanceMask.Set(1);
  Keys::rouletteBoxChanceEnergy.Set(0);
  Keys::rouletteBoxChanceShields.Set(0);
  Keys::rouletteBoxChanceMoney.Set(0);
  States().ShowRoulette();
  ASSERT_TRUE(simulation_.RunUntil([] {
    auto* wheel = FindObjectOfType<RouletteController>();
    return wheel && wheel->buttonsAreActive && States().touchesEnabled();
  }));
  RouletteController& wheel = *FindObjectOfType<RouletteController>();
  // Relies on the picture being the second child of the prize icon, so a change to the icon's
  // children needs a change here.
  engine::GameObject& picture = wheel.imagePrizeIcon->transform().children()[1]->gameObject();
  engine::RectTransform::Of(picture).setSizeDelta({1, 1});  // what an earlier prize may have left
  wheel.SpinWheel(1);
  wheel.wheelSpeedCooldown = 1.66f;
  ASSERT_TRUE(simulation_.RunUntil([&] { return !wheel.rotateWheel; }));
  ASSERT_TRUE(simulation_.RunUntil([&] { return wheel.prizeType == RouletteController::kUndefined; }));
  ASSERT_EQ(wheel.rewardType, RouletteContentType::Prize);

  // The mask just won is also the active one, which is how the test learns the name to look for in
  // the event.
  const int mask = Data().activeMaskIndex();
  EXPECT_THAT(platform_.events,
              testing::Contains("unlock_mask " + std::string(BlockMaskController::maskNames[mask]) + " 0"));
  const engine::Vec2 shown = engine::RectTransform::Of(picture).sizeDelta();
  EXPECT_NE(shown, (engine::Vec2{1, 1}));
  // Applying the native size again must change nothing. That shows the size on screen was already
  // the picture's own, not the 1 by 1 set before the spin.
  picture.GetComponent<engine::Image>()->SetNativeSize();
  EXPECT_EQ(engine::RectTransform::Of(picture).sizeDelta(), shown);
}

TEST_F(RouletteTest, TheBackKeyClosesOnlyAfterTheTutorial) {
  Open();
  int closed = 0;
  // A close with code 0 adds 1 and one with another code adds 100, so a total of 1 means a single
  // close with code 0.
  const auto onClosed = [&closed](int code) { closed += code == 0 ? 1 : 100; };
  RouletteController::OnClosed.Subscribe(onClosed);
  Data().setTutorialStage(TutorialStage::Story);
  simulation_.PressBackKey();
  // Leaves time for a close to go through, so a popup that is still found means the key was
  // ignored.
  simulation_.Run(1);
  EXPECT_NE(FindObjectOfType<RouletteController>(), nullptr);
  Data().setTutorialStage(TutorialStage::Complete);
  simulation_.PressBackKey();
  EXPECT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(States().touchesEnabled());
}

TEST_F(RouletteTest, TutorialSpinsThroughItsThreeSteps) {
  Data().setTutorialStage(TutorialStage::Spin);
  // The tutorial's own spin is the only one available, so the tap below has to use it.
  Data().setTutorSpins(1);
  Data().setFreeSpins(0);
  Open();
  simulation_.Tap(*wheel().btnSpinTransform);
  // The stage moves on at the tap, while the wheel is still turning. By the time the prize view is
  // ready, the tutorial spin has been spent.
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::PrizeGain);
  EXPECT_TRUE(wheel().rotateWheel);
  EXPECT_TRUE(simulation_.RunUntil(
      [] { return !wheel().activeContentIsWheel && wheel().buttonsAreActive && States().touchesEnabled(); }));
  EXPECT_EQ(Data().tutorSpins(), 0);
  simulation_.Tap(*wheel().btnSpinTransform);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::RouletteClose);
  EXPECT_TRUE(simulation_.RunUntil(
      [] { return wheel().activeContentIsWheel && wheel().buttonsAreActive && States().touchesEnabled(); }));
  simulation_.Tap(*wheel().btnCloseTransform);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::ExitStage1);
  EXPECT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }));
}

// With a plug-in whose wheel video is ready, and without one.
class RouletteVideoTest : public testing::TestWithParam<bool> {
 protected:
  RouletteVideoTest() {
    // The plug-in goes in before the launch, so it is already in place when the game starts. For
    // the other parameter the launch runs without it.
    if (GetParam()) {
      test::FakePublisherPlugin& plugin = test::FakePublisherPlugin::Install();
      plugin.states = {{"61", "1"}};
      plugin.replies.insert({"61", {PublisherMethod::SDKCallApp, "61"}});
    }
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  test::Simulation simulation_;
};

TEST_P(RouletteVideoTest, AWatchedVideoPaysForASpinThatSpendsNothing) {
  Data().setFreeSpins(0);
  States().ShowRoulette();
  ASSERT_TRUE(simulation_.RunUntil([] {
    auto* wheel = FindObjectOfType<RouletteController>();
    return wheel && wheel->buttonsAreActive && States().touchesEnabled();
  }));
  RouletteController& wheel = *FindObjectOfType<RouletteController>();
  const int plays = Data().roulettePlaysCount();
  simulation_.Tap(*wheel.btnDoubleAwardTransform);
  simulation_.Step(2);
  // With the plug-in, the tap has the wheel turning within two frames. Without it the wheel stays
  // still, the wait below ends at once and no play is counted.
  EXPECT_EQ(wheel.rotateWheel, GetParam());
  EXPECT_TRUE(simulation_.RunUntil([&] { return !wheel.rotateWheel; }));
  EXPECT_EQ(Data().roulettePlaysCount(), plays + (GetParam() ? 1 : 0));
  EXPECT_EQ(Data().freeSpins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Plugins, RouletteVideoTest, testing::Bool());

}  // namespace
}  // namespace game
