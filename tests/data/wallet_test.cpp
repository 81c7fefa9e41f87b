/*
 * Checks how energy, free spins, coins, shields, upgrade levels and prices read back after setter
 * calls, direct key writes and moves of the clock. Energy and spins are credited by reading: a
 * read compares the time since the key's stamp with the cooldown, stores what has matured and
 * raises the change event. The timer tests therefore set a count first, move the device clock next
 * and read last. Listeners that read again inside an event show whether the state was already
 * settled when it was raised. A relaunch shows what was stored, and time credits nothing until the
 * clock is awaited again.
 */
#include <climits>
#include <functional>
#include <optional>

#include "tests/data/data_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WalletTest : public DataFixture {
 protected:
  WalletTest() {
    dm().setTutorialStage(TutorialStage::Complete);
    // Time credits nothing before the clock is ready, so the timer tests depend on this wait.
    AwaitClock();
  }

  // Writes the key itself instead of calling setEnergyCount, so no change event is raised here and
  // events heard later come from crediting. The stamp must be reset before the clock moves: then
  // exactly secondsOnTimer have passed on the energy timer, and a negative value puts the clock
  // before the stamp.
  void HoldEnergy(int energy, int secondsOnTimer) {
    Keys::energyCount.Set(energy);
    clock().ResetTimeStampForKey("zvrn.kenc");
    sim.AdvanceDeviceClock(secondsOnTimer);
  }

  // Records the count as a listener reads it during the event, so a credit caused by that nested
  // read would show up as a wrong or an extra entry.
  static auto RecordEnergy() {
    return Record(DataManager::OnEnergyChanged, [] { return dm().energyCount(); });
  }
};

TEST_F(WalletTest, ANewPlayerHasFullEnergyOnceTheClockIsReady) {
  Relaunch();
  // Before the clock is ready a read gives the stored 0 and a whole cooldown to wait. The same
  // read after AwaitClock fills the count to 5.
  EXPECT_EQ(dm().energyCount(), 0);
  EXPECT_EQ(dm().timeToNextEnergy(), 1800);
  AwaitClock();
  EXPECT_EQ(dm().energyCount(), 5);
}

TEST_F(WalletTest, EnergyMaturesUpToTheCapAndKeepsThePartOfACooldown) {
  // 4000 s hold two cooldowns of 1800 and 400 s over, so 2 becomes 4 with 1400 s to go. 10,000 s
  // hold five and 1000 s over, but from 4 only one point fits under the cap of 5, and the wait is
  // 800. A count above the cap stays and waits 0. A clock set back credits nothing and shows the
  // full cooldown.
  const struct {
    int energy, elapsed, credited, toNext;
  } cases[] = {{2, 1799, 2, 1},     {2, 1800, 3, 1800}, {2, 4000, 4, 1400},
               {4, 10'000, 5, 800}, {6, 10'000, 6, 0},  {2, -5000, 2, 1800}};
  const auto heard = RecordEnergy();
  for (const auto& [energy, elapsed, credited, toNext] : cases) {
    SCOPED_TRACE(testing::Message() << energy << " after " << elapsed);
    HoldEnergy(energy, elapsed);
    EXPECT_EQ(dm().energyCount(), credited);
    EXPECT_EQ(Keys::energyCount.Get(), credited);
    EXPECT_EQ(dm().timeToNextEnergy(), toNext);
  }
  // Only the second, third and fourth rows credit anything, with one event apiece: the two points
  // of the third row arrive together as 4.
  EXPECT_THAT(*heard, ElementsAre(3, 4, 5));
}

TEST_F(WalletTest, AHugeCapCreditsOnceInOneWriteAndAListenerThatReadsAgainCreditsNothing) {
  constexpr int kHuge = 1'000'000'000;  // about 32 years a point: the time since 1970 holds one
  const struct {
    const char* what;
    const Key<int>& count;
    const Key<int>& max;
    const Key<int>& cooldown;
    engine::StaticEvent<>& changed;
    int (DataManager::*read)();
  } cases[] = {
      {"energy", Keys::energyCount, Keys::energyMax, Keys::energyCooldown, DataManager::OnEnergyChanged,
       &DataManager::energyCount},
      {"spins", Keys::freeSpins, Keys::spinMax, Keys::spinCooldown, DataManager::OnSpinsChanged,
       &DataManager::freeSpins},
  };
  for (const auto& [what, count, max, cooldown, changed, read] : cases) {
    SCOPED_TRACE(what);
    max.Set(kHuge);
    cooldown.Set(kHuge);
    count.Set(5);  // and its timer never started: it has run since 1970
    // With the clock at 1.7 billion seconds, for instance, one whole kHuge has passed and credited
    // is 5 + 1 = 6. The cap is just as large, so it clips nothing.
    const int credited = 5 + static_cast<int>(clock().ElapsedTimeForKey(count.name()) / kHuge);
    ASSERT_GT(credited, 5);
    // The listener runs inside the crediting read and reads again. If the stamp moved only after
    // the event, that nested read would count the same time twice.
    const auto heard = Record(changed, [read] { return (dm().*read)(); });
    EXPECT_EQ((dm().*read)(), credited);
    EXPECT_THAT(*heard, ElementsAre(credited)) << "one write, and the listener's read credits nothing more";
    EXPECT_EQ((dm().*read)(), credited) << "the time credited is not counted again";
    EXPECT_EQ(count.Get(), credited);

    // One more cooldown adds exactly one, whatever part was left over: 0.7 billion and 1 billion
    // together still hold one whole.
    sim.AdvanceDeviceClock(kHuge);
    EXPECT_EQ((dm().*read)(), credited + 1);
    EXPECT_THAT(*heard, ElementsAre(credited, credited + 1));
    changed.Clear();
  }
}

TEST_F(WalletTest, SpendingFromTheCapRestartsTheTimerBeforeAnyListenerReads) {
  // A day has run on the timer while the count sat at the cap. If the setter raised its event
  // before restarting the timer, the listener's read would credit that day and hear 5 instead of
  // 4.
  HoldEnergy(5, kDay);
  const auto heard = RecordEnergy();
  dm().setEnergyCount(4);
  sim.AdvanceDeviceClock(600);
  // The count was already below the cap, so the 600 s stay counted: 1800 - 600 = 1200.
  dm().setEnergyCount(3);
  EXPECT_THAT(*heard, ElementsAre(4, 3));
  EXPECT_EQ(dm().timeToNextEnergy(), 1200) << "spending below the cap must keep the timer";
}

TEST_F(WalletTest, ACooldownOfZeroOrLessCreditsNothing) {
  const auto heard = RecordEnergy();
  // Zero must not reach a division, and a negative cooldown under a negative elapsed time would
  // give a positive quotient, so the clock is moved both ways.
  for (const int cooldown : {0, -1, -1800}) {
    Keys::energyCooldown.Set(cooldown);
    Keys::spinCooldown.Set(cooldown);
    for (const int elapsed : {kDay, -kDay}) {
      HoldEnergy(1, elapsed);
      EXPECT_EQ(dm().energyCount(), 1);
      EXPECT_EQ(dm().freeSpins(), 0);
    }
  }
  EXPECT_THAT(*heard, IsEmpty());
}

TEST_F(WalletTest, ASpinMaturesWhileTheGameIsClosedButNotBeforeTheClockIsReady) {
  dm().setRoulettePlaysCount(1);
  ASSERT_EQ(dm().freeSpins(), 1);
  dm().setFreeSpins(0);
  EXPECT_EQ(dm().timeToNextSpin(), 14'400);

  // A day holds six cooldowns of 14,400 s, yet one spin and one event come out of it, and only
  // after AwaitClock.
  sim.AdvanceDeviceClock(kDay);
  Relaunch();
  const auto heard = Record(DataManager::OnSpinsChanged, [] { return dm().freeSpins(); });
  EXPECT_EQ(dm().freeSpins(), 0);
  AwaitClock();
  EXPECT_EQ(dm().freeSpins(), 1);
  EXPECT_THAT(*heard, ElementsAre(1));
}

TEST_F(WalletTest, UntilTheWheelWasPlayedEveryChangeRestartsTheSpinTimer) {
  // With no play counted, the second setter restarts the timer and the 400 s are lost. After a
  // play the same kind of change keeps them: 14,400 - 400 = 14,000.
  dm().setFreeSpins(2);
  sim.AdvanceDeviceClock(400);
  dm().setFreeSpins(3);
  EXPECT_EQ(dm().timeToNextSpin(), 14'400);

  dm().setRoulettePlaysCount(1);
  sim.AdvanceDeviceClock(400);
  dm().setFreeSpins(2);
  EXPECT_EQ(dm().timeToNextSpin(), 14'000);
}

TEST_F(WalletTest, CompletingTheTutorialMovesItsCoinsAndShieldsButNotItsSpins) {
  dm().setCoinsCount(10);
  dm().setPwShieldsCount(1);
  dm().setTutorCoins(300);
  dm().setTutorShields(2);
  dm().setTutorSpins(1);
  // The listener adds both purses. Hearing 310 once means that the tutorial coins were already
  // cleared when the event came; with them still in place it would read 310 + 300 = 610.
  const auto shown =
      Record(DataManager::OnCoinsChanged, [] { return dm().coinsCount() + dm().tutorCoins(); });
  dm().setTutorialStage(TutorialStage::CloseMissions);
  EXPECT_EQ(dm().coinsCount(), 10);

  dm().setTutorialStage(TutorialStage::Complete);
  EXPECT_THAT(*shown, ElementsAre(310));
  EXPECT_EQ(dm().tutorShields(), 0);
  EXPECT_EQ(dm().tutorSpins(), 1);
  Relaunch();
  EXPECT_EQ(dm().coinsCount(), 310);
  EXPECT_EQ(dm().pwShieldsCount(), 3);
}

TEST_F(WalletTest, UpgradesReadTheirOwnListsAtALevelFromOneToTen) {
  // Levels end up between 1 and 10: 12 gives 10, -4 gives 1, and the level never set reads 1. The
  // costs and effects expected below are those of the clamped levels.
  dm().setPwFreezeLevel(12);
  dm().setPwMagnetLevel(3);
  dm().setPwScoreBoosterLevel(-4);
  using Upgrade = std::array<int, 3>;
  const DataManager& d = dm();
  EXPECT_EQ((Upgrade{d.pwCoinAddictLevel(), d.pwCoinAddictUpgradeCost(), d.pwCoinAddictEffect()}),
            (Upgrade{1, 200, 10}));
  EXPECT_EQ((Upgrade{d.pwFreezeLevel(), d.pwFreezeUpgradeCost(), d.pwFreezeEffect()}),
            (Upgrade{10, 5000, 14}));
  EXPECT_EQ((Upgrade{d.pwMagnetLevel(), d.pwMagnetUpgradeCost(), d.pwMagnetEffect()}), (Upgrade{3, 800, 8}));
  EXPECT_EQ((Upgrade{d.pwScoreBoosterLevel(), d.pwScoreBoosterUpgradeCost(), d.pwScoreBoosterEffect()}),
            (Upgrade{1, 200, 5}));
}

TEST_F(WalletTest, APriceBelowZeroReadsAsTheBuiltInOneAndSaysSo) {
  // Mask 3, revive 0 and upgrade level 1 read these entries of the built-in lists.
  const struct {
    const char* key;
    // True where the key holds a string of numbers, false where it holds one integer. It picks
    // both the setter and the expected column.
    bool list;
    std::function<int()> read;
    int builtIn;
  } prices[] = {
      {"zvrn.kpsc", false, [] { return dm().pwShieldCost(); }, 150},
      {"zvrn.kerc", false, [] { return dm().energyRefillCost(); }, 1000},
      {"zvrn.krmbv", false, [] { return dm().rouletteMoneyBaseValue(); }, 25},
      {"zvrn.kmuc", true, [] { return dm().MaskUnlockCost(3); }, 1000},
      {"zvrn.kpcac", true, [] { return dm().pwCoinAddictUpgradeCost(); }, 200},
      {"zvrn.kpfc", true, [] { return dm().pwFreezeUpgradeCost(); }, 200},
      {"zvrn.kpmc", true, [] { return dm().pwMagnetUpgradeCost(); }, 200},
      {"zvrn.kpbc", true, [] { return dm().pwScoreBoosterUpgradeCost(); }, 200},
      {"zvrn.krvcs", true, [] { return dm().reviveCost(); }, 200},
      {"zvrn.krvscs", true, [] { return dm().reviveStoryCost(); }, 200},
  };
  constexpr std::optional<int> kBuiltIn;
  const struct {
    std::int64_t stored;
    // An empty optional means that the built-in price is expected, along with one warning line.
    std::optional<int> asInt, inList;  // what reads
  } values[] = {
      {-5, kBuiltIn, kBuiltIn},
      {INT_MIN, kBuiltIn, kBuiltIn},
      {std::int64_t{1} << 31, INT_MAX,
       kBuiltIn},  // a list item wraps to INT_MIN, an integer stops at INT_MAX
      {0, 0, 0},   // free stays free
      {120, 120, 120},
  };
  for (const auto& [key, list, read, builtIn] : prices) {
    for (const auto& [stored, asInt, inList] : values) {
      SCOPED_TRACE(testing::Message() << key << " at " << stored);
      if (list) {
        // The stored list has a single item, yet MaskUnlockCost(3) is expected to read it as well.
        PreferenceStore().SetString(key, std::to_string(stored));
      } else {
        PreferenceStore().SetInt(key, stored);
      }
      const std::optional<int> expected = list ? inList : asInt;
      // Created after the store is written and before the price is read, so the lines counted are
      // those of the read.
      const test::LogCapture log;
      EXPECT_EQ(read(), expected.value_or(builtIn));
      EXPECT_EQ(log.lines().size(), expected ? 0u : 1u) << "a warning for the price replaced";
    }
  }
}

TEST_F(WalletTest, RevivesAndTheWheelGoByHowOftenTheyWereUsed) {
  Keys::revivesCosts.Set("100 300 900");
  // Index 1 picks the second price, 300. The story price has its own list, which the one set here
  // leaves alone.
  dm().setReviveIndex(1);
  EXPECT_EQ(dm().reviveCost(), 300);
  EXPECT_EQ(dm().reviveStoryCost(), 200);

  dm().setRoulettePlaysCount(1);
  EXPECT_EQ(dm().rouletteWinChances(), 50);
  // An item without a colon is a type with value 0, so the middle one reads as Prize, 0.
  Keys::rouletteContent.Set("0:8 1 3:2");
  using Type = RouletteContentType;
  EXPECT_EQ(dm().rouletteContent(),
            (std::vector<RouletteSectorInfo>{{Type::Label, 8}, {Type::Prize, 0}, {Type::Shield, 2}}));
}

}  // namespace
}  // namespace game
