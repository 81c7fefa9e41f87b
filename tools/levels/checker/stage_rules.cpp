/*
 * Checks a whole level in stages, from its basic tiles through the rules of passage to a single
 * tour that takes every pickup and outruns the lava. CheckRun stops at the stage that fails, since
 * the later ones build on it; CheckStage adds the rules for story stages.
 */
#include "tools/levels/checker/stage_rules.h"

#include <algorithm>

#include "tools/levels/checker/passage_rules.h"
#include "tools/levels/checker/tour.h"

namespace tools {
namespace {

constexpr int kControlsTutorialStage = 0;
constexpr std::array kTutorialSwipes{kRight, kUp, kLeft, kDown};
// The game drops what lies 50 rows below the player. Only lava keeps the player from going back there.
constexpr int kMaxRowsWithoutLava = 50;

bool IsArcadeOnly(Tile tile) {
  return tile == Tile::ZoneExit || tile == Tile::BonusDoor || game::IsTeeth(tile);
}

void CheckTutorialSwipes(const Grid& stage, Faults& faults) {
  const Course course(stage, faults);
  const MoveGraph graph(course, {{.at = stage.Find(Tile::Enter)[0]}}, faults);
  int spot = 0;
  for (const Point swipe : kTutorialSwipes) {
    const std::vector<Move>& moves = graph.MovesFrom(spot);
    const auto move = std::find_if(moves.begin(), moves.end(), [swipe](const Move& candidate) {
      // The heading is the one at the end of the dash, so it matches the swipe for certain only if
      // the dash is straight. The move must also land on a spot, from which the next swipe sets
      // off.
      return candidate.sure && candidate.straight && candidate.heading == swipe && candidate.to != Move::kOut;
    });
    if (move == moves.end()) {
      return faults.Add("the tutorial's swipes right, up, left, down are held up", stage,
                        graph.spots()[spot].at);
    }
    spot = move->to;
  }
}

}  // namespace

Faults CheckRun(const Grid& level, int lavaSpeed) {
  Faults faults;
  const std::vector<Point> enters = level.Find(Tile::Enter);
  if (enters.size() != 1) faults.Add("there must be exactly one Enter");
  if (level.Find(Tile::Exit).empty()) faults.Add("there is no Exit");
  const Course course(level, faults);
  // Past this point enters[0] is known to exist.
  if (!faults.empty()) return faults;
  if (course.grid().At(enters[0] + kDown) != Tile::Wall)
    faults.Add("Enter needs a wall below it", level, enters[0]);

  const MoveGraph graph(course, {{.at = enters[0]}}, faults);
  const MoveTest isExit = EndsIn(level, Tile::Exit);
  // Exits are both the goal and the only harmless way out, so any other move that leaves the map
  // is a leak.
  CheckPassage(graph, 1, isExit, isExit, faults);
  CheckPickupsReachable(graph, faults);
  if (!faults.empty()) return faults;

  if (const std::optional<Tour> tour = PlanTour(graph, isExit)) {
    CheckChases(graph, *tour, faults);
    if (!OutrunsLava(graph, *tour, lavaSpeed)) faults.Add("the lava is too fast to take every dot and star");
  } else {
    // Each pickup may be within reach by itself and still no run takes them all, as when two
    // one-way branches hold a dot each.
    faults.Add("no single run takes every dot and star");
  }
  return faults;
}

Faults CheckStage(const Grid& stage, int lavaSpeed, int index) {
  Faults faults = CheckRun(stage, lavaSpeed);
  // The tutorial check reads the first Enter without looking whether there is one, so it has to
  // wait for a run without faults.
  if (faults.empty() && index == kControlsTutorialStage) CheckTutorialSwipes(stage, faults);
  if (stage.Find(Tile::Star).size() != kStarsPerStage) faults.Add("there must be exactly three stars");
  // Without lava a stage of 50 rows passes and one of 51 does not; with any other lava speed the
  // height is not limited here.
  if (lavaSpeed == 0 && stage.height() > kMaxRowsWithoutLava)
    faults.Add("the stage is too high to go without lava");
  for (const Point p : stage.Find(IsArcadeOnly))
    faults.Add("this tile is for arcade sections only", stage, p);
  return faults;
}

}  // namespace tools
