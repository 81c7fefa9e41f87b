/*
 * Lifts rotors and platforms out of the grid and works out the poses they go through. Bricks are
 * gathered by flood fill and cleared; a rotor is then turned about its pivot, while a platform is
 * slid both ways along its axis. Rotors are finished one by one, but platforms are first collected
 * and then measured. Bad layouts are added to the faults and the work carries on.
 */
#include "tools/levels/checker/mover.h"

#include <algorithm>
#include <cmath>

#include "tools/levels/checker/tile_roles.h"

namespace tools {
namespace {

constexpr int kRotorPoses = 4;
constexpr double kHalfTile = 0.5;

Mover::Pose FloodFill(const Grid& grid, Point start, const std::function<bool(Tile)>& joins) {
  Mover::Pose group{{start, grid.At(start)}};
  for (std::vector<Point> open{start}; !open.empty();) {
    const Point p = open.back();
    open.pop_back();
    for (const Point step : kDirections) {
      const Tile tile = grid.At(p + step);
      // emplace fails for a tile already in the group, which keeps the search from going round in
      // circles.
      if (joins(tile) && group.emplace(p + step, tile).second) open.push_back(p + step);
    }
  }
  return group;
}

void Clear(Grid& grid, const Mover::Pose& pose) {
  for (const auto& [p, tile] : pose) grid.Set(p, Tile::None);
}

Mover::Pose Moved(const Mover::Pose& pose, const std::function<Point(Point)>& move) {
  Mover::Pose moved;
  for (const auto& [p, tile] : pose) moved[move(p)] = tile;
  return moved;
}

std::set<Point> Disc(Point centre, double radius) {
  std::set<Point> disc;
  // Cutting off the fraction loses no tile: with radius 2.5 the loops run from -2 to 2, taking (2,
  // 1) at 2.24 and leaving out (2, 2) at 2.83.
  const int side = static_cast<int>(radius);
  for (int y = -side; y <= side; ++y) {
    for (int x = -side; x <= side; ++x) {
      if (std::hypot(x, y) < radius) disc.insert(centre + Point{x, y});
    }
  }
  return disc;
}

// A brick diagonally beside the spikes has a face that puts its rider right next to them.
bool TouchesRider(const Mover::Pose& bricks, Point spikes) {
  return std::any_of(bricks.begin(), bricks.end(), [spikes](auto brick) {
    return brick.second != Tile::Spikes && (brick.first - spikes).SquaredLength() == 2;
  });
}

// Riders are carried one tile out from the bricks, and spikes kill up to one tile away.
void CheckRotorClearance(const Grid& grid, const Mover& rotor, Faults& faults) {
  const auto isFree = [&](Point p) { return grid.Contains(p) && IsFloor(grid.At(p)); };
  if (!std::all_of(rotor.reach.begin(), rotor.reach.end(), isFree)) {
    faults.Add("a rotor has no room to turn", grid, rotor.pivot);
  }
  for (const auto& [p, tile] : rotor.poses[0]) {
    if (tile != Tile::Wall && tile != Tile::Spikes && p != rotor.pivot) {
      faults.Add("the checker follows only walls and spikes on a rotor", grid, p);
    }
    if (tile != Tile::Spikes) continue;
    if (TouchesRider(rotor.poses[0], p)) faults.Add("a rotor's spikes reach its rider", grid, p);
    // A player on a wall is one tile short of it. With spikes 3 tiles from the pivot, a wall 5
    // tiles out would put that player 4 out, right beside them, so all tiles nearer than 5.5 must
    // be free.
    const std::set<Point> margin =
        Disc(rotor.pivot, std::sqrt((p - rotor.pivot).SquaredLength()) + 2 + kHalfTile);
    if (!std::all_of(margin.begin(), margin.end(), isFree)) {
      faults.Add("a rotor's spikes reach a player on the wall", grid, p);
    }
  }
}

Mover TakeRotor(Grid& grid, Point pivot, Faults& faults) {
  Mover rotor;
  rotor.pivot = pivot;
  rotor.clockwise = grid.At(pivot) == Tile::RotationCW;
  // Turned reads pivot and clockwise, so both must be set before the poses are made.
  rotor.poses = {FloodFill(grid, pivot, game::JoinsRotor)};
  while (rotor.poses.size() < kRotorPoses) {
    rotor.poses.push_back(Moved(rotor.poses.back(), [&](Point p) { return rotor.Turned(p); }));
  }
  double radius = 0;
  for (const auto& [p, tile] : rotor.poses[0])
    radius = std::max(radius, std::sqrt((p - pivot).SquaredLength()));
  // With the farthest brick 2 tiles out, sweep holds the tiles nearer than 2.5 and reach those
  // nearer than 3.5.
  rotor.sweep = Disc(pivot, radius + kHalfTile);
  rotor.reach = Disc(pivot, radius + 1 + kHalfTile);
  // The rotor's own bricks must be gone before the clearance check, or they would count as
  // obstacles.
  Clear(grid, rotor.poses[0]);
  CheckRotorClearance(grid, rotor, faults);
  return rotor;
}

// The poses from `pose` on, without it, until a wall stops the platform.
std::vector<Mover::Pose> Slide(const Grid& grid, Mover::Pose pose, Point step, Faults& faults) {
  std::vector<Mover::Pose> poses;
  while (true) {
    pose = Moved(pose, [step](Point p) { return p + step; });
    const auto any = [&](auto test) { return std::find_if(pose.begin(), pose.end(), test); };
    // A wall in front of one brick stops the whole platform, so this is asked first; what the
    // other bricks would meet no longer matters.
    if (any([&](auto brick) { return IsSolid(grid.At(brick.first)); }) != pose.end()) return poses;
    const auto odd =
        any([&](auto brick) { return !grid.Contains(brick.first) || !IsFloor(grid.At(brick.first)); });
    if (odd != pose.end()) {
      faults.Add("a platform's track must be plain floor between two walls", grid, odd->first);
      return poses;
    }
    poses.push_back(pose);
  }
}

Mover MakePlatform(const Grid& grid, const Mover::Pose& start, Faults& faults) {
  Mover platform;
  platform.axis = DirectionOf(start.begin()->second);
  platform.poses = Slide(grid, start, platform.axis * -1, faults);
  // The backward slide lists the nearest pose first, so it is reversed to run along the axis. With
  // two free steps behind and three ahead there are six poses, and the start is pose 2.
  std::reverse(platform.poses.begin(), platform.poses.end());
  platform.poses.push_back(start);
  for (Mover::Pose& pose : Slide(grid, start, platform.axis, faults))
    platform.poses.push_back(std::move(pose));
  if (platform.poses.size() == 1) faults.Add("a platform cannot move", grid, start.begin()->first);
  for (const Mover::Pose& pose : platform.poses) {
    for (const auto& [p, tile] : pose) platform.sweep.insert(p);
  }
  return platform;
}

// The builder takes every platform tile inside a group's bounding box for a brick of that group.
void CheckPlatformBox(const Grid& grid, const Mover::Pose& group, Faults& faults) {
  // The x range is read off the two ends of the map, which relies on Point sorting by x first; the
  // y range has to be searched for.
  const auto [low, high] =
      std::minmax_element(group.begin(), group.end(), [](auto a, auto b) { return a.first.y < b.first.y; });
  for (int y = low->first.y; y <= high->first.y; ++y) {
    for (int x = group.begin()->first.x; x <= group.rbegin()->first.x; ++x) {
      if (game::IsPlatform(grid.At({x, y})) && !group.contains({x, y})) {
        faults.Add("a platform lies within another's outline", grid, {x, y});
      }
    }
  }
}

}  // namespace

Point Mover::Turned(Point p) const {
  // The opposite turn is the clockwise one negated: a tile right above the pivot goes to its
  // right, or else to its left.
  return pivot + (p - pivot).TurnedClockwise() * (clockwise ? 1 : -1);
}

std::vector<Mover> TakeMovers(Grid& grid, Faults& faults) {
  std::vector<Mover> movers;
  for (const Point pivot : grid.Find(game::IsRotor)) movers.push_back(TakeRotor(grid, pivot, faults));

  // Platforms pass through each other, so all are lifted before their tracks are measured.
  std::vector<Mover::Pose> groups;
  for (const Point p : grid.Find(game::IsPlatform)) {
    const Tile code = grid.At(p);
    // The list of tiles was drawn up before any were cleared, so a tile that is now empty belongs
    // to a group taken earlier.
    if (code == Tile::None) continue;
    groups.push_back(FloodFill(grid, p, [code](Tile tile) { return tile == code; }));
    CheckPlatformBox(grid, groups.back(), faults);
    Clear(grid, groups.back());
  }
  for (const Mover::Pose& group : groups) movers.push_back(MakePlatform(grid, group, faults));
  return movers;
}

}  // namespace tools
