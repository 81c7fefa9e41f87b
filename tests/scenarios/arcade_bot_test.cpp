#include <gtest/gtest.h>

#include <string>

#include "data/data_manager.h"
#include "tests/scenarios/arcade_bot.h"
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

}  // namespace
