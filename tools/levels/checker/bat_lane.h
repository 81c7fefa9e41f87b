#pragma once

#include <vector>

#include "tools/levels/common/point.h"

namespace tools {

// The flight of one bat, back and forth between two walls. All bats of a level set off at the same moment.
class BatLane {
 public:
  // `behind` and `ahead` count the lane's tiles on either side of the bat.
  BatLane(Point bat, Point heading, int behind, int ahead);

  std::vector<Point> Tiles() const;
  bool RunsAlong(Point step) const { return step == heading_ || step == heading_ * -1; }
  // Whether the bat touches that tile of its lane, so many seconds after it set off.
  bool Touches(Point p, double seconds) const;

 private:
  Point first_;  // the end behind the bat
  Point heading_;
  int span_;   // from end to end, in tiles
  int start_;  // the bat's place, in tiles from `first_`
};

}  // namespace tools
