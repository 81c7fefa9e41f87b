/*
 * Judges a finished move graph and reports starts in danger, missing ways out, leaks, traps,
 * places without cover and pickups out of reach. The times from SecondsTo answer most questions
 * about getting out, as an infinite one means that no chain of sure moves ends in a goal.
 */
#include "tools/levels/checker/passage_rules.h"

#include <algorithm>
#include <cmath>

#include "tools/levels/checker/tile_roles.h"

namespace tools {
namespace {

// A player who comes into a level has had no chance to watch its enemies.
void CheckStartIsSafe(const MoveGraph& graph, int start, Faults& faults) {
  const Course& course = graph.course();
  const Spot& spot = graph.spots()[start];
  std::vector<Point> tiles{spot.at};
  // A player who comes in dashing cannot stop on the way, so the tiles of that dash count as well;
  // a standing player has just the one tile.
  if (spot.heading != Point{}) {
    for (const Move& move : graph.MovesFrom(start))
      tiles.insert(tiles.end(), move.path.begin(), move.path.end());
  }
  for (const Point p : tiles) {
    if (course.IsExposed(p) || course.MoverAt(p) != kNoMover) {
      faults.Add("the player is in danger before the first swipe", course.grid(), p);
    }
  }
}

bool HasCover(const MoveGraph& graph, int spot) {
  const std::vector<Move>& moves = graph.MovesFrom(spot);
  return !graph.course().IsExposed(graph.spots()[spot].at) ||
         std::any_of(moves.begin(), moves.end(),
                     [&](const Move& move) { return move.sure && !graph.course().IsExposed(move.end); });
}

}  // namespace

void CheckPassage(const MoveGraph& graph, int startCount, const MoveTest& isGoal, const MoveTest& isAllowed,
                  Faults& faults) {
  const Grid& grid = graph.course().grid();
  const std::vector<double> toGoal = graph.SecondsTo(isGoal);
  // Starts beyond startCount are exempt from these two checks, but their spots still go through
  // the loop below. CheckClimb uses this for the player who falls back in from above.
  for (int start = 0; start < startCount; ++start) {
    CheckStartIsSafe(graph, start, faults);
    if (std::isinf(toGoal[start]))
      faults.Add("the way out cannot be reached from the start", grid, graph.spots()[start].at);
  }
  for (int spot = 0; spot < static_cast<int>(graph.spots().size()); ++spot) {
    for (const Move& move : graph.MovesFrom(spot)) {
      if (move.to == Move::kOut && !isGoal(move) && !isAllowed(move)) {
        // One step back from the end is the last tile on the map: a dash down that ends at (6, -1)
        // is reported at (6, 0).
        faults.Add("the player can dash out of the map", grid, move.end - move.heading);
      }
    }
    const Spot& place = graph.spots()[spot];
    // The player cannot linger in flight or in mid-turn. If spot 0 has no way out, that is already
    // reported, and trap reports would only echo it.
    if (place.heading != Point{} || place.pose == Spot::kMidTurn || std::isinf(toGoal[0])) continue;
    if (std::isinf(toGoal[spot])) faults.Add("the player can get trapped", grid, place.at);
    if (!HasCover(graph, spot)) faults.Add("there is no cover within one swipe", grid, place.at);
  }
}

void CheckPickupsReachable(const MoveGraph& graph, Faults& faults) {
  const Grid& grid = graph.course().grid();
  std::set<Point> passed;
  for (const Move* move : graph.SureMovesAfter(0)) passed.insert(move->path.begin(), move->path.end());
  for (const Point p : grid.Find(IsPickup)) {
    if (passed.contains(p)) continue;
    faults.Add(grid.At(p) == Tile::Star ? "a star cannot be reached" : "a dot cannot be reached", grid, p);
  }
}

MoveTest EndsIn(const Grid& grid, Tile tile) {
  // Move::kOut covers both the edge of the map and the ways out within it, so the end tile has to
  // tell them apart.
  return [&grid, tile](const Move& move) { return grid.At(move.end) == tile; };
}

}  // namespace tools
