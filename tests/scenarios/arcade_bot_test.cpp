#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "tests/scenarios/arcade_bot.h"
#include "tests/scenarios/arcade_session.h"
#include "tests/scenarios/hazard_watch.h"
#include "tests/scenarios/run_player.h"
#include "tests/support/game_driver.h"

namespace {

class ArcadeBotTest : public testing::Test {
 protected:
  void SetUp() override { test::LaunchPastIntro(simulation_); }

  void StartStage(int stage) {
    game::DataManager& store = *game::DataManager::Instance();
    while (store.lastUnlockedStage() < stage) store.StageCompleted(store.lastUnlockedStage(), 0);
    run_.StartStage(stage);
  }

  static std::string Death() {
    if (!test::RunPlayer::dead()) return "alive";
    return "died by " +
           test::HazardWatch::NearestTo(test::RunPlayer::player().position(), game::DataManager::tileSize);
  }

  test::Simulation simulation_;
  test::RunPlayer run_{simulation_};
};

// The bot plays story stages to their exits by what it sees, springboards, portals, ice and moving parts
// among them, and every landing is where it foresaw.
TEST_F(ArcadeBotTest, FinishesStoryStagesLandingWhereItForesaw) {
  for (int stage : {0, 3, 8, 9, 12, 15, 20, 30}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    StartStage(stage);
    test::ArcadeBot bot(simulation_, 7);
    bot.Play(120);
    EXPECT_TRUE(test::RunPlayer::finished()) << Death();
    EXPECT_EQ(bot.surprises(), 0) << "of " << bot.swipes() << " swipes";
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
  }
}

// A run in which the bot meets springboards, bats, cannons and fish before its bonus zone.
constexpr std::uint32_t kSeed = 4;

// Under the sanitizers the run is many times slower: there the second run checks the way to the first
// zone change only.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kZonesAgain = 1;
#else
constexpr int kZonesAgain = 3;
#endif

// What an arcade run by the bot came to.
struct Climb {
  std::vector<test::ArcadeBot::Landing> landings;
  int zone = 0;
  int bonusZonesPassed = 0;
  int deaths = 0;
  int faults = 0;
  std::vector<std::string> firstFaults;
  bool revived = true;
};

// In a fresh launch, the bot plays an arcade run from the seed until it has passed three zone changes and
// come out of a bonus zone (or only until the given zone change), reviving as often as it dies, for at most a
// quarter of an hour.
Climb ClimbThreeZones(std::uint32_t seed, int zones = 3) {
  test::Simulation simulation;
  test::LogFaults faults;
  test::LaunchPastIntro(simulation);
  test::RunPlayer run(simulation);
  test::StartArcadeRun(run, seed);
  test::ArcadeBot bot(simulation, seed);
  Climb climb;
  game::GameController& driver = *test::RunPlayer::driver();
  int bonus = 0;
  const auto done = [&] {
    if (driver.BonusZoneActive() != 0) bonus = driver.BonusZoneActive();
    if (bonus != 0 && driver.BonusZoneActive() == 0) bonus = 0, ++climb.bonusZonesPassed;
    return driver.currentZone() >= zones && (zones < 3 || climb.bonusZonesPassed >= 1);
  };
  const double until = 15 * 60;
  while (!done() && engine::Service<engine::Time>().unscaledTime() < until && climb.revived) {
    bot.Play(until - engine::Service<engine::Time>().unscaledTime(), done);
    simulation.Step();  // the climber may be out of sight for a moment, as in a portal
    if (test::RunPlayer::dead()) {
      ++climb.deaths;
      climb.revived = test::ReviveWithCoins(simulation);
    }
  }
  climb.landings = bot.landings();
  climb.zone = driver.currentZone();
  climb.faults = faults.count();
  climb.firstFaults = faults.first();
  return climb;
}

// Three zone changes and a bonus zone, with no warning or error on the way; the same seed plays the same
// run again, swipe for swipe.
TEST(ArcadeBotClimbTest, PassesThreeZoneChangesAndABonusZoneTheSameWayForTheSameSeed) {
  const Climb climb = ClimbThreeZones(kSeed);
  EXPECT_GE(climb.zone, 3);
  EXPECT_GE(climb.bonusZonesPassed, 1);
  EXPECT_TRUE(climb.revived);
  EXPECT_EQ(climb.faults, 0) << testing::PrintToString(climb.firstFaults);
  RecordProperty("swipes", static_cast<int>(climb.landings.size()));
  RecordProperty("deaths", climb.deaths);

  const Climb again = ClimbThreeZones(kSeed, kZonesAgain);
  ASSERT_LE(again.landings.size(), climb.landings.size());
  EXPECT_TRUE(std::equal(again.landings.begin(), again.landings.end(), climb.landings.begin()));
  if (kZonesAgain == 3) {
    EXPECT_EQ(again.landings.size(), climb.landings.size());
    EXPECT_EQ(again.deaths, climb.deaths);
  }
}

}  // namespace
