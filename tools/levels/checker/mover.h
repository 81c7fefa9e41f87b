#pragma once

#include <map>
#include <set>
#include <vector>

#include "tools/levels/checker/faults.h"

namespace tools {

// A moving platform or a rotor, as the poses it goes through.
struct Mover {
  using Pose = std::map<Point, Tile>;

  bool isRotor() const { return axis == Point{}; }
  // A rotor waits in every pose, a platform only at the ends of its track.
  bool RestsIn(int pose) const {
    return isRotor() || pose == 0 || pose + 1 == static_cast<int>(poses.size());
  }
  // Where a quarter turn of the rotor takes that tile.
  Point Turned(Point p) const;

  std::vector<Pose> poses;  // a platform's lie one step of `axis` apart, a rotor's one turn
  std::set<Point> sweep;    // every tile its bricks pass over
  Point axis;               // platforms only

  // Rotors only.
  Point pivot;
  bool clockwise = false;
  std::set<Point> reach;  // every tile a rider can pass over
};

// Finds the movers as the level builder does and clears their tiles, which leaves the fixed part of the
// level.
std::vector<Mover> TakeMovers(Grid& grid, Faults& faults);

}  // namespace tools
