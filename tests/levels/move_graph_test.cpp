#include <gtest/gtest.h>

#include "gameplay/objects/rotor_controller.h"
#include "gameplay/run_context.h"
#include "tools/levels/checker/course.h"
#include "tools/levels/checker/move_finder.h"
#include "tools/levels/checker/move_graph.h"
#include "tools/levels/checker/passage_rules.h"
#include "tools/levels/checker/tour.h"
#include "tools/levels/common/sketch.h"

namespace tools {
namespace {

struct TimedCase {
  std::string name;
  Sketch sketch;
};

// clang-format off
const TimedCase kTimedCases[] = {
    {"ferry", {"#######", "#==...#", "#.....#", "#.##.##", "#S##E##", "#######"}},
    {"rotor round a corner",
     {"#######", "#.....#", "#.....#", "E.#@#.#", "#.....#", "#.....#", "#.#.###", "#.S.###", "#######"}},
};
// clang-format on

// A player replaying a tour must know, for each dash that meets a mover or sets off from one, which mover
// it is and where its bricks must be: none on the way, and one to land against.
TEST(MoveGraph, NamesTheMoverAndThePoseThatEachDashOfATourIsTimedTo) {
  for (const TimedCase& entry : kTimedCases) {
    SCOPED_TRACE(entry.name);
    const Grid grid = ReadSketch(entry.sketch);
    Faults faults;
    const Course course(grid, faults);
    const MoveGraph graph(course, {{.at = grid.Find(Tile::Enter).at(0)}}, faults);
    const auto tour = PlanTour(graph, EndsIn(grid, Tile::Exit));
    ASSERT_TRUE(tour);
    int timed = 0;
    for (const Move* move : *tour) {
      if (move->path.empty() && move->heading == Point{}) continue;  // a ride
      const Spot& from = graph.spots()[static_cast<std::size_t>(move->from)];
      int met = from.mover;
      for (Point p : move->path) {
        if (met == kNoMover) met = course.MoverAt(p);
      }
      // A dash may also stop against the bricks before it enters their tiles.
      if (met == kNoMover && move->to != Move::kOut) met = course.MoverAt(move->end + move->heading);
      EXPECT_EQ(move->mover, met);
      if (met == kNoMover) continue;
      ++timed;
      const Mover::Pose& bricks = course.mover(met).poses[static_cast<std::size_t>(move->pose)];
      for (Point p : move->path) EXPECT_FALSE(bricks.contains(p)) << p.x << ", " << p.y;
      if (move->to != Move::kOut && graph.spots()[static_cast<std::size_t>(move->to)].mover == met) {
        EXPECT_TRUE(bricks.contains(move->end + move->heading));
      }
    }
    EXPECT_GT(timed, 0);
  }
}

struct RotorWaitCase {
  std::string name;
  Sketch sketch;
  int passingPoses;    // in how many of its four poses the rotor lets the dash up past it
  int missedPasses;    // the longest run of poses in a row that do not
  int missedLandings;  // the same for landing under the brick to the pivot's right
};

// The player dashes up the column right of the pivot, so only a brick to the pivot's right is in the way.
Sketch RotorRoom(const std::string& above, const std::string& beside, const std::string& below) {
  return {"#####E###",
          "#.......#",
          "#..." + above + "...#",
          "#.." + beside + "..#",
          "#..." + below + "...#",
          "#.......#",
          "#.......#",
          "#####S###",
          "#########"};
}

// clang-format off
const RotorWaitCase kRotorWaitCases[] = {
    {"one brick", RotorRoom(".", ".@#", "."), 3, 1, 3},
    // After a half turn it looks the same, so either of two poses lands the player in the same place.
    {"two bricks in a line", RotorRoom(".", "#@#", "."), 2, 1, 1},
    {"two bricks round a corner", RotorRoom(".", ".@#", "#"), 2, 2, 3},
    {"three bricks", RotorRoom(".", "#@#", "#"), 1, 3, 3},
};
// clang-format on

// The checker cannot know where in its cycle a rotor is when the player comes, so a dash that meets it is
// priced at the worst moment: just too late for a pose that does what the dash needs, then every pose that
// does not, then the turn into the next one that does.
TEST(MoveGraph, PricesARotorWaitAtTheWorstMomentOfTheRotorsCycle) {
  constexpr double kTick = 2.1;
  constexpr double kTurn = 0.12;
  for (const RotorWaitCase& entry : kRotorWaitCases) {
    SCOPED_TRACE(entry.name);
    const Grid grid = ReadSketch(entry.sketch);
    Faults faults;
    const Course course(grid, faults);
    const MoveGraph graph(course, {{.at = grid.Find(Tile::Enter).at(0)}}, faults);
    EXPECT_TRUE(faults.lines().empty());
    int passes = 0;
    int landings = 0;
    for (const Move& move : graph.MovesFrom(0)) {
      if (!move.sure || move.mover == kNoMover) continue;
      const bool passing = move.to == Move::kOut;
      if (!passing && graph.spots()[static_cast<std::size_t>(move.to)].mover != move.mover) continue;
      ++(passing ? passes : landings);
      const int missed = passing ? entry.missedPasses : entry.missedLandings;
      const double dash = static_cast<double>(move.path.size()) / kDashTilesPerSecond;
      const double wait = move.seconds - kSecondsPerSwipe - dash;
      // The pose must also hold while the dash is still on its way past the rotor.
      EXPECT_GE(wait, missed * kTick + kTurn) << (passing ? "passing" : "landing");
      EXPECT_LE(wait, missed * kTick + kTurn + dash) << (passing ? "passing" : "landing");
    }
    EXPECT_EQ(passes, entry.passingPoses);
    EXPECT_GT(landings, 0);
  }
}

// The checker's rotor waits are only as good as its copy of the game's rotor clock.
TEST(MoveGraph, TimesRotorsByTheGamesOwnClock) {
  EXPECT_FLOAT_EQ(static_cast<float>(kRotorTickSeconds), game::kRotorCycleSeconds);
  EXPECT_FLOAT_EQ(static_cast<float>(kRotorTurnSeconds), game::kRotorTurnSeconds);
}

}  // namespace
}  // namespace tools
