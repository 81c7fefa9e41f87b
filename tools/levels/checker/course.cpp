/*
 * Turns a level's tiles into lookups by tile: which mover or bat passes, whether an enemy strikes,
 * and which partner it leads to. The constructor does all the work in a fixed order. The movers
 * are lifted out of the grid first, then the passes fill cells_ and partners_, with the bats last
 * because they test the marks of the others. A fault is noted and the passes go on, so one run can
 * name several.
 */
#include "tools/levels/checker/course.h"

#include <algorithm>

#include "tools/levels/checker/tile_roles.h"

namespace tools {
namespace {

std::vector<Point> FindNumbered(const Grid& grid, int (*numberOf)(Tile), int number) {
  return grid.Find([=](Tile tile) { return numberOf(tile) == number; });
}

bool InLine(Point a, Point b) {
  return a.x == b.x || a.y == b.y;
}

std::vector<Point> Between(Point a, Point b) {
  std::vector<Point> tiles;
  // Both ends are left out: from 2, 5 to 6, 5 the tiles are those at x 3, 4 and 5, and neighbours
  // give none. Callers check InLine first, because otherwise the walk could miss `b` and never
  // stop.
  const Point step = (b - a).Signs();
  for (Point p = a + step; p != b; p = p + step) tiles.push_back(p);
  return tiles;
}

}  // namespace

Course::Course(Grid grid, Faults& faults)
    : grid_(std::move(grid)), movers_(TakeMovers(grid_, faults)), cells_(grid_.tiles().size()) {
  MarkMovers(faults);
  PairPortals(faults);
  PairLightBalls(faults);
  MarkSnakes(faults);
  MarkTraps(faults);
  MarkBats(faults);
}

Point Course::PartnerOf(Point p) const {
  const auto partner = partners_.find(p);
  return partner == partners_.end() ? p : partner->second;
}

void Course::Expose(Point p) {
  // Walls and places off the map are skipped here, so callers can pass the neighbours of a trap
  // unchecked.
  if (grid_.Contains(p) && !IsSolid(grid_.At(p))) cells_[grid_.IndexOf(p)].exposed = true;
}

std::vector<Point> Course::Lane(Point from, Point step, Faults& faults) const {
  std::vector<Point> lane;
  Point p = from + step;
  // A solid tile is the normal end. One right next to `from` gives an empty lane and no fault.
  for (; grid_.Contains(p) && !IsSolid(grid_.At(p)); p = p + step) lane.push_back(p);
  if (!grid_.Contains(p)) faults.Add("a bat or a bullet flies out of the map", grid_, from);
  return lane;
}

void Course::MarkMovers(Faults& faults) {
  for (int index = 0; index < static_cast<int>(movers_.size()); ++index) {
    const Mover& mover = movers_[index];
    for (const Point p : mover.sweep) {
      if (MoverAt(p) != kNoMover) faults.Add("two moving parts cross", grid_, p);
      if (grid_.Contains(p)) cells_[grid_.IndexOf(p)].mover = index;
    }
  }
}

void Course::PairPortals(Faults& faults) {
  for (int pair = 1; pair <= game::kPortalPairs; ++pair) {
    const std::vector<Point> portals = FindNumbered(grid_, game::PortalPair, pair);
    // A number that no portal uses is fine. With one or three portals no partner is stored, and
    // PartnerOf answers the portal itself.
    if (portals.size() == 2) {
      partners_[portals[0]] = portals[1];
      partners_[portals[1]] = portals[0];
    } else if (!portals.empty()) {
      faults.Add("a portal needs exactly one partner", grid_, portals[0]);
    }
  }
}

void Course::PairLightBalls(Faults& faults) {
  for (int pair = 1; pair <= game::kLightBallPairs; ++pair) {
    const std::vector<Point> balls = FindNumbered(grid_, game::LightBallPair, pair);
    const std::vector<Point> triggers = FindNumbered(grid_, game::LightBallTriggerPair, pair);
    if (balls.empty() && triggers.empty()) continue;
    if (balls.size() != 1 || triggers.size() != 1 || !InLine(balls[0], triggers[0])) {
      faults.Add("light ball " + std::to_string(pair) + " needs one ball and one trigger in a line");
      continue;
    }
    // Stored one way only: the trigger leads to its ball, but the ball answers itself.
    partners_[triggers[0]] = balls[0];
    for (const Point p : Between(balls[0], triggers[0])) {
      if (IsSolid(grid_.At(p))) faults.Add("a light ball bursts before it reaches its trigger", grid_, p);
    }
  }
}

void Course::MarkSnakes(Faults& faults) {
  for (int snake = 1; snake <= game::kStorySnakes; ++snake) {
    const std::vector<Point> enters = FindNumbered(grid_, game::SnakeEnterNumber, snake);
    const std::vector<Point> exits = FindNumbered(grid_, game::SnakeExitNumber, snake);
    const std::vector<Point> triggers = FindNumbered(grid_, game::SnakeTriggerNumber, snake);
    if (enters.empty() && exits.empty() && triggers.empty()) continue;
    if (enters.size() != 1 || exits.size() != 1 || triggers.size() != 1 || !InLine(enters[0], exits[0])) {
      faults.Add("snake " + std::to_string(snake) +
                 " needs one trigger, and one entry and one exit in a line");
      continue;
    }
    const std::vector<Point> line = Between(enters[0], exits[0]);
    for (const Point p : line) Expose(p);
    // all_of is true for an empty line, so an entry right beside its exit counts as having no
    // opening too.
    if (std::all_of(line.begin(), line.end(), [this](Point p) { return game::IsWallLike(grid_.At(p)); })) {
      faults.Add("a snake's line has no opening", grid_, enters[0]);
    }
  }
}

void Course::MarkTraps(Faults& faults) {
  for (const Point cannon : grid_.Find(game::IsCannon)) {
    const std::vector<Point> lane = Lane(cannon, DirectionOf(grid_.At(cannon)), faults);
    if (lane.empty()) faults.Add("a cannon faces a wall", grid_, cannon);
    for (const Point p : lane) Expose(p);
  }
  for (const Point fish : grid_.Find(Tile::Fish)) {
    for (const Point step : kAround) Expose(fish + step);
  }
  for (const Point trap : grid_.Find(Tile::MSpikes)) {
    for (const Point step : kDirections) Expose(trap + step);
  }
}

// A bat turns at anything it touches, even a dot, so its lane is only known when it is bare.
void Course::MarkBats(Faults& faults) {
  for (const Point bat : grid_.Find(game::IsBat)) {
    const Point heading = DirectionOf(grid_.At(bat));
    bats_.emplace_back(bat, heading, Lane(bat, heading * -1, faults).size(),
                       Lane(bat, heading, faults).size());
    for (const Point p : bats_.back().Tiles()) {
      // Tested before the Expose below, or each tile would trip over its own mark. The lanes of
      // earlier bats are already exposed, so two crossing lanes are reported here as well.
      if ((p != bat && grid_.At(p) != Tile::None) || IsExposed(p) || MoverAt(p) != kNoMover) {
        faults.Add("something lies in a bat's lane", grid_, p);
      }
      Expose(p);
      // An index and not a pointer, as bats_ may move its elements when the next bat is added.
      cells_[grid_.IndexOf(p)].bat = bats_.size() - 1;
    }
  }
}

}  // namespace tools
