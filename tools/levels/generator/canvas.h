#pragma once

#include <optional>
#include <vector>

#include "tools/levels/generator/stamp.h"

namespace tools {

// Solid rock that stamps are carved into, each at the door that the last one left open.
// A wall is kept around everything carved, so that no stamp disturbs another.
class Canvas {
 public:
  // The first stamp goes to `door`, upward.
  Canvas(int width, int height, Point door);

  // Turns the stamp to the current heading and carves it. False, and nothing changes, when it does not fit.
  bool Carve(Stamp stamp);

  Point door() const { return door_; }
  Point heading() const { return heading_; }
  // The highest row carved.
  int top() const { return top_; }
  int carvedCount() const { return carvedCount_; }
  // How many carved tiles lie against the wall of an earlier stamp: the more, the snugger the level.
  int contactCount() const { return contactCount_; }

  // The rows up to the wall above the top, at full width.
  Grid Rows() const;
  // The smallest rectangle that holds what is carved and its walls.
  Grid Cropped() const;

 private:
  // How many numbers of each numbered family are in use.
  struct Numbers {
    int portals = 0;
    int lightBalls = 0;
    int snakes = 0;
  };

  static Numbers NumbersIn(const Stamp& stamp);
  bool Fits(const Stamp& stamp, const Numbers& wanted) const;
  bool IsFree(Point p) const;
  bool TouchesClaimed(Point p) const;
  Tile Renumbered(Tile tile) const;

  Grid grid_;
  std::vector<char> claimed_;
  Point door_;
  Point heading_ = kUp;
  Numbers numbers_;
  int top_ = 0;
  int carvedCount_ = 0;
  int contactCount_ = 0;
};

}  // namespace tools
