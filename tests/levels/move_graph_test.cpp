#include <gtest/gtest.h>

#include "tools/levels/checker/course.h"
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

}  // namespace
}  // namespace tools
