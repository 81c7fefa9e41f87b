#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/levels/tile_families.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "tests/scenarios/hazard_watch.h"
#include "tests/scenarios/ride_timing.h"
#include "tests/scenarios/run_player.h"
#include "tools/levels/checker/course.h"
#include "tools/levels/checker/move_graph.h"
#include "tools/levels/checker/passage_rules.h"
#include "tools/levels/checker/tile_roles.h"
#include "tools/levels/checker/tour.h"

namespace {

using game::DataManager;
using game::LevelTileType;
using game::SDirection;

// What the game does not play through yet: the moving parts and the enemies that act on their own.
bool MovesOnItsOwn(LevelTileType tile) {
  using T = LevelTileType;
  return game::IsPlatform(tile) || game::IsRotor(tile) || game::IsBat(tile) || game::IsCannon(tile) ||
         game::SnakeEnterNumber(tile) || game::SnakeExitNumber(tile) || game::SnakeTriggerNumber(tile) ||
         game::MonkeysCount(tile) || game::LightBallPair(tile) || game::LightBallTriggerPair(tile) ||
         tile == T::Fish || tile == T::MSpikes;
}

SDirection SwipeOf(tools::Point step) {
  if (step.x > 0) return SDirection::Right;
  if (step.x < 0) return SDirection::Left;
  return step.y > 0 ? SDirection::Up : SDirection::Down;
}

// The stage builder turns monkey and snake triggers into coins, so every pickup but the stars is a dot.
int DotsOf(const game::StageInfo& info) {
  return static_cast<int>(std::count_if(info.tiles.begin(), info.tiles.end(), [](LevelTileType tile) {
    return tools::IsPickup(tile) && tile != LevelTileType::Star;
  }));
}

// A ride: the mover carries the climber, no swipe.
bool IsRide(const tools::Move& move) {
  return move.path.empty() && move.heading == tools::Point{};
}

// How many dashes past the one at hand the replay looks at, for the rocks that will fall across them.
constexpr std::size_t kDashesAhead = 4;

bool NearTile(engine::Vec2 at, tools::Point tile) {
  return std::abs(at.x - static_cast<float>(tile.x)) <= 0.01f &&
         std::abs(at.y - static_cast<float>(tile.y)) <= 0.01f;
}

// CINDER_REPLAY_STAGES="96 102" plays only those stages, to look into one without the whole replay.
bool Chosen(int stage) {
  const char* chosen = std::getenv("CINDER_REPLAY_STAGES");
  if (!chosen || !*chosen) return true;
  std::istringstream list(chosen);
  for (int one = 0; list >> one;) {
    if (one == stage) return true;
  }
  return false;
}

class StoryRouteTest : public testing::Test {
 protected:
  void SetUp() override { test::LaunchPastIntro(simulation_); }

  // Plays the checker's tour of the stage; answers what went wrong, or nothing.
  std::string Replay(int stage) {
    const game::StageInfo& info = DataManager::Instance()->StageInfo(stage);
    const tools::Grid grid(info.width, info.tiles);
    tools::Faults faults;
    const tools::Course course(grid, faults);
    const tools::Point enter = grid.Find(LevelTileType::Enter).at(0);
    const tools::MoveGraph graph(course, {{.at = enter}}, faults);
    const auto tour = tools::PlanTour(graph, tools::EndsIn(grid, LevelTileType::Exit));
    if (!tour) return "the checker plans no tour";

    DataManager& store = *DataManager::Instance();
    while (store.lastUnlockedStage() < stage) store.StageCompleted(store.lastUnlockedStage(), 0);
    run_.StartStage(stage);
    const float tile = DataManager::tileSize;
    test::HazardWatch watch(simulation_, tile, store.playerSpeed());
    test::RideTiming rides(simulation_, graph, enter, tile, store.playerSpeed());
    const auto world = [&](tools::Point at) {
      return engine::Vec2{static_cast<float>(at.x - enter.x), static_cast<float>(at.y - enter.y)} * tile;
    };
    // A dash's line of world points, its start first.
    const auto dashOf = [&](const tools::Move& move) {
      std::vector<engine::Vec2> dash{world(graph.spots()[static_cast<std::size_t>(move.from)].at)};
      for (tools::Point step : move.path) dash.push_back(world(step));
      return dash;
    };
    for (std::size_t i = 0; i < tour->size(); ++i) {
      const tools::Move& move = *(*tour)[i];
      const tools::Point from = graph.spots()[static_cast<std::size_t>(move.from)].at;
      const std::string which = "move " + std::to_string(i) + " from (" + std::to_string(from.x - enter.x) +
                                ", " + std::to_string(from.y - enter.y) + ")";
      if (IsRide(move)) {
        const bool carried = simulation_.RunUntil(
            [&] {
              return test::RunPlayer::dead() ||
                     NearTile(test::RunPlayer::player().position() / tile, move.end - enter);
            },
            15);
        if (test::RunPlayer::dead()) return "died riding on " + which;
        if (!carried) return "the ride of " + which + " never got there";
        continue;
      }
      simulation_.Run(test::RunPlayer::kPauseSeconds);
      const auto dash = dashOf(move);
      // The dashes that follow without a ride between, as far as the watch looks ahead.
      std::vector<std::vector<engine::Vec2>> ahead;
      for (std::size_t k = i + 1; k < tour->size() && ahead.size() < kDashesAhead; ++k) {
        if ((*tour)[k - 1]->to == tools::Move::kOut || IsRide(*(*tour)[k])) break;
        ahead.push_back(dashOf(*(*tour)[k]));
      }
      if (!rides.Timed(move)) {
        // The checker waits at a timer wall that the climber has just shut until it opens again.
        const auto timerWallsOpen = [&] {
          for (engine::GameObject* wall : engine::FindObjectsWithTag("timerWall")) {
            const auto* timer = wall->GetComponent<game::TimerWallController>();
            if (!timer || !timer->Activated()) continue;
            for (engine::Vec2 at : dash) {
              if ((wall->transform().position() - at).magnitude() < 0.1f * tile) return false;
            }
          }
          return true;
        };
        if (!watch.WaitUntilClear(dash, ahead, timerWallsOpen))
          return test::RunPlayer::dead() ? "died waiting on " + which : which + " never looked clear";
      } else if (!rides.WaitForPose(move, [&] { return watch.WaitUntilClear(dash, ahead, {}, 0); })) {
        return test::RunPlayer::dead()
                   ? "died waiting on " + which
                   : which + " never found its mover in the checker's pose with the way clear";
      }
      const tools::Point first = move.path.empty() ? move.heading : move.path.front() - from;
      if (!run_.SwipeAndLand(SwipeOf(first), 10, 0)) return which + " never settled";
      if (test::RunPlayer::dead())
        return "died by " + test::HazardWatch::NearestTo(test::RunPlayer::player().position(), tile) +
               " on " + which;
      if (move.to == tools::Move::kOut) break;
      watch.Landed(test::RunPlayer::player().position());
      const engine::Vec2 at = test::RunPlayer::player().position() / tile;
      const tools::Point expected = move.end - enter;
      if (!NearTile(at, expected)) {
        std::ostringstream where;
        where << which << " ends at (" << at.x << ", " << at.y << "), the checker says (" << expected.x
              << ", " << expected.y << ")";
        return where.str();
      }
    }
    if (!simulation_.RunUntil([] { return test::RunPlayer::finished(); }, 5)) return "never reached the exit";

    const DataManager& data = *DataManager::Instance();
    const int dots = DotsOf(info);
    if (data.stageDotsCollected() != dots || data.stageDotsAll() != dots) {
      return "dots " + std::to_string(data.stageDotsCollected()) + " of " +
             std::to_string(data.stageDotsAll()) + ", the stage has " + std::to_string(dots);
    }
    if (data.stageStarsCollected() != 3) return "stars " + std::to_string(data.stageStarsCollected());
    simulation_.Run(1.5);
    if (data.StageStars(stage) != 3)
      return "the stage stored " + std::to_string(data.StageStars(stage)) + " stars";
    return {};
  }

  void ReplayStagesWithMovingParts(int first, int end);

  test::Simulation simulation_;
  test::RunPlayer run_{simulation_};
};

// Under the sanitizers a replay is many times slower: there, only every so many stages are played.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStageStride = 6;
#else
constexpr int kStageStride = 1;
#endif

// Every stage without moving parts, each in a fresh launch; the first failure of each is reported.
TEST_F(StoryRouteTest, TheGameFinishesEveryStageWithoutMovingPartsAlongTheCheckersTour) {
  const int stages = DataManager::Instance()->stagesCount();
  std::vector<int> played;
  for (int stage = 0; stage < stages; ++stage) {
    const game::StageInfo& info = DataManager::Instance()->StageInfo(stage);
    if (std::any_of(info.tiles.begin(), info.tiles.end(), MovesOnItsOwn)) continue;
    if (stage % kStageStride != 0 || !Chosen(stage)) continue;
    const std::string fault = Replay(stage);
    EXPECT_EQ(fault, "") << "stage " << stage;
    played.push_back(stage);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
  }
  std::ostringstream list;
  for (int stage : played) list << stage << ' ';
  RecordProperty("stages", list.str());
  std::printf("stages replayed: %s\n", list.str().c_str());
}

// Every stage with moving parts from first to before end, each in a fresh launch, must finish.
void StoryRouteTest::ReplayStagesWithMovingParts(int first, int end) {
  std::vector<int> played;
  for (int stage = first; stage < end; ++stage) {
    const game::StageInfo& info = DataManager::Instance()->StageInfo(stage);
    if (std::none_of(info.tiles.begin(), info.tiles.end(), MovesOnItsOwn)) continue;
    if (stage % kStageStride != 0 || !Chosen(stage)) continue;
    const std::string fault = Replay(stage);
    EXPECT_EQ(fault, "") << "stage " << stage;
    played.push_back(stage);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
  }
  std::ostringstream list;
  for (int stage : played) list << stage << ' ';
  RecordProperty("stages", list.str());
  std::printf("stages replayed: %s\n", list.str().c_str());
}

// The stages with moving parts in five parts, so that each test stays short under the sanitizers.
TEST_F(StoryRouteTest, TheGameFinishesEveryStageWithMovingPartsBeforeStage50) {
  ReplayStagesWithMovingParts(0, 50);
}

TEST_F(StoryRouteTest, TheGameFinishesEveryStageWithMovingPartsFromStage50To84) {
  ReplayStagesWithMovingParts(50, 85);
}

TEST_F(StoryRouteTest, TheGameFinishesEveryStageWithMovingPartsFromStage85To109) {
  ReplayStagesWithMovingParts(85, 110);
}

TEST_F(StoryRouteTest, TheGameFinishesEveryStageWithMovingPartsFromStage110To129) {
  ReplayStagesWithMovingParts(110, 130);
}

TEST_F(StoryRouteTest, TheGameFinishesEveryStageWithMovingPartsFromStage130On) {
  ReplayStagesWithMovingParts(130, DataManager::Instance()->stagesCount());
}

}  // namespace
