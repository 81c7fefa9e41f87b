#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "tools/levels/checker/course.h"

namespace tools {

// The pace that the checker expects of a decent player.
inline constexpr double kSecondsPerSwipe = 0.35;
inline constexpr double kDashTilesPerSecond = 5 / 0.12;

// A place where the player can be between two moves.
struct Spot {
  static constexpr int kMidTurn = -1;

  auto operator<=>(const Spot&) const = default;

  Point at = {};
  Point heading = {};                   // not (0, 0): the player comes dashing into the level from `at`
  int mover = kNoMover;                 // what the player rides
  int pose = 0;                         // that mover's pose; kMidTurn: anywhere on a rotor while it turns
  std::optional<Point> timerWall = {};  // the one that the last dash shut or ended at
  bool holdsTimerWall = false;          // clinging to it keeps it shut
};

// One dash, or a ride on a mover.
struct Move {
  static constexpr int kOut = -1;

  int from = 0;
  int to = kOut;  // kOut: over the edge of the map, or into a tile that is a way out
  Point end;      // the last tile; outside the map when the move leaves it
  Point heading;  // at the end; (0, 0) for a ride
  std::vector<Point> path;
  // A sure move is one the player can make at will. The others may happen, through haste or bad timing.
  bool sure = true;
  bool straight = true;  // no springboard or portal on the way
  double seconds = 0;    // at a decent player's pace, waiting included
  // The mover that the dash meets or sets off from, and the pose that the player times it to be in.
  int mover = kNoMover;
  int pose = 0;
};

using MoveTest = std::function<bool(const Move&)>;

// Everything that can happen to a player who survives, from the given starts on. Goals are proved with sure
// moves alone, while leaks and traps are looked for among all moves, so both err on the safe side.
class MoveGraph {
 public:
  // The starts become spots 0, 1, ... and must differ. The course must outlive the graph.
  MoveGraph(const Course& course, const std::vector<Spot>& starts, Faults& faults);

  const Course& course() const { return course_; }
  const std::vector<Spot>& spots() const { return spots_; }
  const std::vector<Move>& MovesFrom(int spot) const { return moves_[spot]; }

  // For each spot, the time of the fastest sure way that ends with a goal move; infinite when there is none.
  std::vector<double> SecondsTo(const MoveTest& isGoal) const;
  // Every sure move that the player can get to by sure moves.
  std::vector<const Move*> SureMovesAfter(int spot) const;

 private:
  int IndexOf(const Spot& spot);

  const Course& course_;
  std::vector<Spot> spots_;
  std::map<Spot, int> indexes_;
  std::vector<std::vector<Move>> moves_;
};

}  // namespace tools
