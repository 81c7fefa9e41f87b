#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/levels/tile_families.h"
#include "tests/scenarios/run_player.h"
#include "tools/levels/checker/course.h"
#include "tools/levels/checker/move_graph.h"
#include "tools/levels/checker/passage_rules.h"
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

int CountOf(const tools::Grid& grid, std::initializer_list<LevelTileType> tiles) {
  int count = 0;
  for (LevelTileType tile : tiles) count += static_cast<int>(grid.Find(tile).size());
  return count;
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
    for (std::size_t i = 0; i < tour->size(); ++i) {
      const tools::Move& move = *(*tour)[i];
      const tools::Point from = graph.spots()[static_cast<std::size_t>(move.from)].at;
      const tools::Point first = move.path.empty() ? move.heading : move.path.front() - from;
      if (!run_.SwipeAndLand(SwipeOf(first))) return "move " + std::to_string(i) + " never settled";
      if (test::RunPlayer::dead()) return "died on move " + std::to_string(i);
      if (move.to == tools::Move::kOut) break;
      const engine::Vec2 at = test::RunPlayer::player().position() / tile;
      const tools::Point expected = move.end - enter;
      if (std::abs(at.x - static_cast<float>(expected.x)) > 0.01f ||
          std::abs(at.y - static_cast<float>(expected.y)) > 0.01f) {
        std::ostringstream where;
        where << "move " << i << " from (" << from.x - enter.x << ", " << from.y - enter.y << ") ends at ("
              << at.x << ", " << at.y << "), the checker says (" << expected.x << ", " << expected.y << ")";
        return where.str();
      }
    }
    if (!simulation_.RunUntil([] { return test::RunPlayer::finished(); }, 5)) return "never reached the exit";

    const DataManager& data = *DataManager::Instance();
    const int dots = CountOf(grid, {LevelTileType::Dot, LevelTileType::Coin});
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

  test::Simulation simulation_;
  test::RunPlayer run_{simulation_};
};

// Every stage without moving parts, each in a fresh launch; the first failure of each is reported.
TEST_F(StoryRouteTest, TheGameFinishesEveryStageWithoutMovingPartsAlongTheCheckersTour) {
  const int stages = DataManager::Instance()->stagesCount();
  std::vector<int> played;
  for (int stage = 0; stage < stages; ++stage) {
    const game::StageInfo& info = DataManager::Instance()->StageInfo(stage);
    if (std::any_of(info.tiles.begin(), info.tiles.end(), MovesOnItsOwn)) continue;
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

}  // namespace
