/*
 * Plays the opening of the game through simulated touches: a new player goes from the title
 * through the controls tutorial to the exit of the first stage, and a returning one from the hub
 * into a story run. The way to the exit is not written down but searched for in the level
 * checker's graph of moves, from the tile where the tutorial leaves the climber. The swipes found
 * are then played one at a time, and the climber must have settled before the next. On request the
 * first test also saves pictures of the run.
 */
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "tests/scenarios/run_player.h"
#include "tools/levels/checker/course.h"
#include "tools/levels/checker/move_graph.h"

namespace {

using game::DataManager;
using game::GameState;
using game::LevelTileType;
using game::SDirection;
using game::TutorialStage;

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;

// The horizontal part decides first: (1, 0) gives Right, (0, 1) Up and (0, -1) Down, as y grows
// upwards.
SDirection SwipeOf(tools::Point step) {
  if (step.x > 0) return SDirection::Right;
  if (step.x < 0) return SDirection::Left;
  return step.y > 0 ? SDirection::Up : SDirection::Down;
}

// The swipes of the fewest sure moves from the tile to the exit.
std::vector<SDirection> WayToExit(const tools::Grid& grid, tools::Point from) {
  tools::Faults faults;
  const tools::Course course(grid, faults);
  const tools::MoveGraph graph(course, {{.at = from}}, faults);
  // Maps a spot to the one it was reached from and the swipe that led there, and doubles as the
  // set of visited spots. The search starts at spot 0, whose -1 ends the walk back.
  std::map<int, std::pair<int, SDirection>> cameFrom{{0, {-1, SDirection::None}}};
  // First in, first out: spots are taken in order of their distance in moves, which is what makes
  // the first way found the shortest.
  std::deque<int> open{0};
  while (!open.empty()) {
    const int spot = open.front();
    open.pop_front();
    for (const tools::Move& move : graph.MovesFrom(spot)) {
      if (!move.sure) continue;
      const tools::Point at = graph.spots()[static_cast<std::size_t>(spot)].at;
      // A path may bend, so the swipe comes from its first step and not from the heading at its
      // end. From (3, 4) with a first step to (4, 4) the difference is (1, 0), a swipe to the
      // right.
      const SDirection swipe = SwipeOf(move.path.empty() ? move.heading : move.path.front() - at);
      if (move.to == tools::Move::kOut) {
        // A move out counts if it ends on the exit tile or right before it; other ways out of the
        // course are passed over.
        if (grid.At(move.end + move.heading) != LevelTileType::Exit &&
            grid.At(move.end) != LevelTileType::Exit) {
          continue;
        }
        std::vector<SDirection> swipes{swipe};
        // Goes from the last spot back to the start and puts each swipe in front, so the list ends
        // up in playing order. For spots 0, 2, 5 it adds the swipe into 5, then the one into 2.
        for (int back = spot; cameFrom[back].first >= 0; back = cameFrom[back].first) {
          swipes.insert(swipes.begin(), cameFrom[back].second);
        }
        return swipes;
      }
      if (cameFrom.contains(move.to)) continue;
      cameFrom[move.to] = {spot, swipe};
      open.push_back(move.to);
    }
  }
  return {};
}

// Where the pictures of a run go when asked for: CINDER_SCREENSHOTS=docs.
std::optional<std::filesystem::path> ScreenshotFolder() {
  const char* folder = std::getenv("CINDER_SCREENSHOTS");
  if (!folder) return std::nullopt;
  return std::filesystem::path(folder);
}

TEST(FirstRunTest, ANewPlayerTapsTheTitleWatchesTheGatesAndSwipesToTheExitOfTheFirstStage) {
  test::Simulation simulation;
  test::RunPlayer run(simulation);
  test::LaunchPastIntro(simulation);
  simulation.Tap(kMiddle);
  // The driver exists once the stage has loaded; the lines below dereference it, hence ASSERT.
  ASSERT_TRUE(simulation.RunUntil([] { return test::RunPlayer::driver() != nullptr; }, 3));
  EXPECT_EQ(game::GameStateController::instance->gameState(), GameState::GameActive);
  EXPECT_FALSE(test::RunPlayer::driver()->touchesEnabled) << "the gates come first";

  // The controls tutorial takes right, up, left and down, in that order, and drops anything else.
  ASSERT_TRUE(run.WaitForSwipes());
  EXPECT_FALSE(test::RunPlayer::driver()->lavaActive());
  const engine::Vec2 start = test::RunPlayer::player().position();
  // The tutorial asks for Right first, so Up must leave the climber where it is.
  ASSERT_TRUE(run.SwipeAndLand(SDirection::Up));
  EXPECT_EQ(test::RunPlayer::player().position(), start) << "a swipe the tutorial does not ask for";
  for (const SDirection swipe : {SDirection::Right, SDirection::Up, SDirection::Left, SDirection::Down}) {
    ASSERT_TRUE(run.WaitForSwipes());
    ASSERT_TRUE(run.SwipeAndLand(swipe));
    EXPECT_NE(test::RunPlayer::player().position(), start);
  }
  EXPECT_EQ(test::RunPlayer::driver()->tutorPart(), 0);
  EXPECT_EQ(DataManager::Instance()->tutorialStage(), TutorialStage::Roulette);

  const game::StageInfo& stage = DataManager::Instance()->StageInfo(0);
  const tools::Grid grid(stage.width, stage.tiles);
  const tools::Point enter = grid.Find(LevelTileType::Enter).at(0);
  const engine::Vec2 at = test::RunPlayer::player().position() / DataManager::tileSize;
  // World positions count from the Enter tile, so the rounded position in tiles is an offset from
  // it: 1.98 tiles to the right becomes enter.x + 2.
  const tools::Point here{enter.x + static_cast<int>(std::lround(at.x)),
                          enter.y + static_cast<int>(std::lround(at.y))};
  const std::vector<SDirection> way = WayToExit(grid, here);
  ASSERT_FALSE(way.empty());

  ASSERT_TRUE(run.WaitForSwipes());
  const auto folder = ScreenshotFolder();
  for (std::size_t i = 0; i < way.size(); ++i) {
    // From the middle of the way on, until the picture exists: with 7 swipes, from index 3. If the
    // climber is not moving when the picture is due, the next swipe tries again.
    if (i >= way.size() / 2 && folder && !std::filesystem::exists(*folder / "run_dash.png")) {
      // A dash, caught as it goes: the swipe is read on its first movement.
      simulation.Run(test::RunPlayer::kPauseSeconds);
      auto& input = engine::Service<engine::Input>();
      // The touch is made by hand because SwipeAndLand returns after the landing, too late for a
      // picture of the dash.
      input.FingerDown(1, kMiddle);
      simulation.Step();
      input.FingerMove(1, kMiddle + game::DirectionVector(way[i]) * test::RunPlayer::kSwipePixels);
      simulation.Step(3);
      if (test::RunPlayer::player().Moving()) simulation.Screenshot().Save(*folder / "run_dash.png");
      input.FingerUp(1);
      simulation.Step();
      // Takes the place of the wait in SwipeAndLand, so the next swipe starts from rest here too.
      ASSERT_TRUE(simulation.RunUntil(test::RunPlayer::Settled));
    } else {
      ASSERT_TRUE(run.SwipeAndLand(way[i])) << "swipe " << i;
    }
    ASSERT_FALSE(test::RunPlayer::dead()) << "swipe " << i;
    if (i == 0) {
      EXPECT_TRUE(test::RunPlayer::driver()->lavaActive()) << "the first jump after the tutorial";
    }
  }
  ASSERT_TRUE(test::RunPlayer::finished());
  simulation.Run(0.5);
  if (folder) simulation.Screenshot().Save(*folder / "run_exit.png");
  simulation.Run(1);
  // Zero stars pass, as the climber takes the shortest way and need not collect anything.
  EXPECT_GE(DataManager::Instance()->StageStars(0), 0);
  EXPECT_EQ(DataManager::Instance()->lastUnlockedStage(), 1) << "the exit opens the next stage";
}

}  // namespace

namespace {

TEST(FirstRunTest, AReturningPlayerGoesFromTheHubIntoAStoryRun) {
  test::Simulation simulation;
  test::RunPlayer run(simulation);
  // Set before the launch, so that the tap on the title leads to the hub and not into the
  // tutorial.
  game::DataManager::Instance()->setTutorialStage(TutorialStage::Complete);
  test::LaunchPastIntro(simulation);
  simulation.Tap(kMiddle);
  ASSERT_TRUE(simulation.RunUntil(
      [] { return game::GameStateController::instance->gameState() == GameState::GameOver; }, 3));
  simulation.Run(2);
  // Read before the run starts, as starting it costs one energy.
  const int energy = DataManager::Instance()->energyCount();
  game::GameStateController::instance->PlayStoryGame();
  ASSERT_TRUE(run.WaitForSwipes());
  EXPECT_EQ(game::GameStateController::instance->gameState(), GameState::GameActive);
  EXPECT_EQ(DataManager::Instance()->energyCount(), energy - 1);
  ASSERT_TRUE(run.SwipeAndLand(SDirection::Up));
  EXPECT_FALSE(test::RunPlayer::dead());
}

}  // namespace
