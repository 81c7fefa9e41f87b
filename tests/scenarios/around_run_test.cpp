/*
 * Checks the screens around a run (pause, revive, results, quit confirmation, defeat and the hub)
 * by opening them as a player would and reading their controllers. The fixture gets past the intro
 * and makes the player a buyer; each test then starts a stage through the run player, brings about
 * the event that opens a popup, and waits until it takes input before touching it. Coins, score,
 * energy and unlocked stages are set or read through the shared data manager, which is what ties a
 * popup's figures to the run behind it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_manager.h"
#include "data/levels/tile_families.h"
#include "engine/core/scene.h"
#include "frontend/popups/confirm_exit_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/pause/pause_controller.h"
#include "screens/results/stage_defeat_controller.h"
#include "screens/results/stage_results_controller.h"
#include "screens/revive/save_game_controller.h"
#include "tests/scenarios/run_player.h"
#include "tools/levels/checker/course.h"
#include "tools/levels/checker/move_graph.h"
#include "tools/levels/checker/passage_rules.h"
#include "tools/levels/checker/tour.h"

namespace game {
namespace {

using engine::FindObjectOfType;
using test::RunPlayer;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// Gives null while no such object is in the scene, which the waits below use as their condition.
template <class T>
T* Find() {
  return FindObjectOfType<T>();
}

// The climber's own transform is passed as the source of the damage, so a death can be had
// anywhere, with no hazard near.
void Kill() {
  RunPlayer::player().DamageByObject(RunPlayer::player().transform(), PositionAlign::Player, nullptr);
}

// Sideways wins over vertical: (3, 0) is Right, (0, 2) is Up and (0, -1) is Down. A step of (0, 0)
// would also come out as Down, so callers pass a real step.
SDirection SwipeOf(tools::Point step) {
  if (step.x > 0) return SDirection::Right;
  if (step.x < 0) return SDirection::Left;
  return step.y > 0 ? SDirection::Up : SDirection::Down;
}

// Where the pictures of the popups go when asked for: CINDER_SCREENSHOTS=docs.
void Picture(const test::Simulation& simulation, std::string_view name) {
  if (const char* folder = std::getenv("CINDER_SCREENSHOTS")) {
    // The name is copied into a string because a string_view cannot be joined to a literal with +.
    simulation.Screenshot().Save(std::filesystem::path(folder) / (std::string(name) + ".png"));
  }
}

class AroundTheRunTest : public testing::Test {
 protected:
  void SetUp() override {
    test::LaunchPastIntro(simulation_);
    Data().setPlayerType(PlayerType::Buyer);
  }

  // Waits for a popup of that kind to come in and take input.
  template <class T>
  T& WaitFor(double limit = 5) {
    // Being in the scene is not enough, as a popup may still be coming in with touches off. A
    // fatal assertion needs a function that returns void, hence EXPECT here.
    EXPECT_TRUE(simulation_.RunUntil([] { return Find<T>() && States().touchesEnabled(); }, limit));
    return *Find<T>();
  }

  test::Simulation simulation_;
  // Built from simulation_, so it has to be declared after it.
  RunPlayer run_{simulation_};
};

TEST_F(AroundTheRunTest, AnEndlessRunIsPausedRevivedAndEndsInTheHubsCountUp) {
  // Enough for the three revives at 200 coins each, with 400 left over.
  Data().setCoinsCount(1000);
  run_.StartStage(-1);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 3));

  simulation_.Tap(*Find<GameHudController>()->btnPause);
  ASSERT_TRUE(RunPlayer::driver()->gamePaused());
  PauseController& pause = WaitFor<PauseController>();
  Picture(simulation_, "pause");
  simulation_.Tap(*pause.btnResumeTransform);
  // The resume button starts a countdown: the run is still paused after 2.5 seconds and goes on by
  // 3.5.
  simulation_.Run(2.5);
  EXPECT_TRUE(RunPlayer::driver()->gamePaused()) << "still counting down";
  simulation_.Run(1);
  EXPECT_FALSE(RunPlayer::driver()->gamePaused());

  // The balance goes 800, 600, 400. The fourth death below finds twice the price of a revive still
  // there and gets the game over screen all the same.
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE("death " + std::to_string(death));
    Kill();
    // Set again after each death, before the dialog is awaited, since spending coins can change
    // the player's type and with it the offer.
    Data().setPlayerType(PlayerType::Buyer);
    SaveGameController& dialog = WaitFor<SaveGameController>(3);
    ASSERT_EQ(dialog.screenIndex(), SaveGameController::kScreenCoins);
    if (death == 1) Picture(simulation_, "revive");
    simulation_.Tap(*dialog.btnSaveCoinsTransform);
    // The dialog closing and the climber coming back are separate events; the next death must wait
    // for both.
    ASSERT_TRUE(simulation_.RunUntil([] { return !Find<SaveGameController>() && !RunPlayer::dead(); }, 3));
    EXPECT_EQ(Data().coinsCount(), 1000 - 200 * death);
    simulation_.Run(3);
  }

  // Gives the hub a score large enough to be seen counting. The run may add to it, so the end of
  // the test asks for at least 120.
  Data().setCurrentScore(120);
  Kill();
  ASSERT_TRUE(simulation_.RunUntil([] { return Find<SaveGameController>() != nullptr; }, 3));
  EXPECT_EQ(Find<SaveGameController>()->screenIndex(), SaveGameController::kScreenGameOver);
  simulation_.Run(0.6);
  Picture(simulation_, "revive_game_over");
  // Nothing is tapped here: the game over screen leads to the hub by itself.
  ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));

  // The hub counts the run's score up from nothing.
  const auto score = [] {
    const auto& block = Find<GameOverController>()->blockScoreValueTransform;
    return block->transform().children()[0]->gameObject().GetComponent<TextFieldNew>()->text();
  };
  simulation_.Run(0.5);
  std::vector<std::string> seen{score()};
  const std::string scored = std::to_string(Data().currentScore());
  // Samples the label every 0.1 seconds for at most ten seconds and keeps a text only when it
  // differs from the last one kept.
  for (int i = 0; i < 100 && seen.back() != scored; ++i) {
    simulation_.Run(0.1);
    if (score() != seen.back()) seen.push_back(score());
  }
  EXPECT_EQ(seen.back(), scored);
  EXPECT_GE(Data().currentScore(), 120);
  // Two entries could be just the start and the end, as in 0, 120; a third, as in 0, 57, 120,
  // shows a value in between.
  EXPECT_GT(seen.size(), 2u) << "counted, not shown at once";
}

TEST_F(AroundTheRunTest, AFinishedStoryStageShowsItsResults) {
  // Counted from 0, so the results label is expected to show 3.
  constexpr int kStage = 2;
  const StageInfo& info = Data().StageInfo(kStage);
  const tools::Grid grid(info.width, info.tiles);
  tools::Faults faults;
  const tools::Course course(grid, faults);
  // The level tools work out the route from the stage's own tiles, starting at its entrance, so
  // the test holds no fixed list of swipes.
  const tools::MoveGraph graph(course, {{.at = grid.Find(LevelTileType::Enter).at(0)}}, faults);
  const auto tour = tools::PlanTour(graph, tools::EndsIn(grid, LevelTileType::Exit));
  ASSERT_TRUE(tour);
  while (Data().lastUnlockedStage() < kStage) Data().StageCompleted(Data().lastUnlockedStage(), 0);

  run_.StartStage(kStage);
  for (const tools::Move* move : *tour) {
    const tools::Point from = graph.spots()[static_cast<std::size_t>(move->from)].at;
    // The swipe is the step from the starting spot to the first cell of the path: from (4, 2) to
    // (4, 3) is (0, 1), which is Up. A move with an empty path has no such cell, so its heading is
    // used.
    ASSERT_TRUE(run_.SwipeAndLand(SwipeOf(move->path.empty() ? move->heading : move->path.front() - from)));
    // This move leaves the course, so there is no landing left to swipe from.
    if (move->to == tools::Move::kOut) break;
  }
  StageResultsController& results = WaitFor<StageResultsController>(5);
  EXPECT_THAT(results.lblStage->text(), testing::HasSubstr(std::to_string(kStage + 1)));
  simulation_.Run(1.5 + 1 + 1);  // the stars, the bar, the prize
  EXPECT_FLOAT_EQ(results.dotsFill(), StageResultsController::kDotsProgressLen) << "every dot taken";
  EXPECT_TRUE(results.btnPlayRoulette->activeSelf());
  EXPECT_EQ(Data().StageStars(kStage), 3);
  Picture(simulation_, "stage_results");

  simulation_.Tap(*results.btnExit);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 2));
}

TEST_F(AroundTheRunTest, AStoryStageLeftThroughTheQuitConfirmationEndsInTheDefeat) {
  // Finds the first stage with lava, since the defeat is checked on a stage whose first move costs
  // energy.
  int stage = 0;
  while (Data().StageInfo(stage).lavaSpeed <= 0) ++stage;
  while (Data().lastUnlockedStage() < stage) Data().StageCompleted(Data().lastUnlockedStage(), 0);
  run_.StartStage(stage);
  // Which way is open at the start depends on the stage, so up to three are tried, stopping at the
  // first that uses the energy. A blocked swipe does no harm, so its result is ignored.
  for (const SDirection way : {SDirection::Up, SDirection::Right, SDirection::Left}) {
    if (!Data().energyUsed()) run_.SwipeAndLand(way, 2);
  }
  ASSERT_TRUE(Data().energyUsed()) << "the first move starts the lava";
  ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 3));
  // Read after the point has been spent, so the defeat screen must show this same number.
  const int energy = Data().energyCount();

  simulation_.PressBackKey();
  simulation_.Tap(*WaitFor<PauseController>().btnExitTransform);
  // Only the wait matters here; the popup is closed with the back key, not through its controller.
  WaitFor<ConfirmExitController>();
  Picture(simulation_, "confirm_exit");
  simulation_.PressBackKey();  // the back key plays on
  // Four seconds leave room for the countdown that comes before the run goes on.
  ASSERT_TRUE(simulation_.RunUntil([] { return !RunPlayer::driver()->gamePaused(); }, 4));

  simulation_.PressBackKey();
  // The exit button was tapped the first time round; now the handlers are called directly to go
  // through with quitting.
  WaitFor<PauseController>().BtnExitPressed();
  WaitFor<ConfirmExitController>().BtnExitPressed();
  StageDefeatController& defeat = WaitFor<StageDefeatController>();
  EXPECT_THAT(defeat.lblStage->text(), testing::HasSubstr(std::to_string(stage + 1)));
  simulation_.Run(0.5);
  EXPECT_EQ(defeat.lblEnergyCount->text(), std::to_string(energy)) << "the stage's point is gone";
  Picture(simulation_, "stage_defeat");
}

}  // namespace
}  // namespace game
