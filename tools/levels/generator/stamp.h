#pragma once

#include <optional>

#include "tools/levels/common/sketch.h"
#include "tools/levels/generator/mechanic.h"

namespace tools {

// Which of a piece's optional tiles appear.
struct Dressing {
  Mechanics extras;     // of Spikes, Ice and PopUpSpikes
  char starSpot = '.';  // the letter that a * turns into
};

// A piece as it goes onto the canvas: its tiles around the door that the player dashes in through.
class Stamp {
 public:
  // The player comes in upward. Throws std::invalid_argument when a door is missing or misplaced.
  Stamp(Sketch sketch, const Dressing& dressing);

  // A straight corridor.
  static Stamp Corridor(int length);

  void Mirror();
  // Turns a stamp that is entered upward so that it is entered along `heading`.
  void TurnTo(Point heading);

  struct Cell {
    Point offset;  // from the way in
    Tile tile;
  };
  // All but the plain walls, which the canvas adds.
  const std::vector<Cell>& cells() const { return cells_; }
  // The door that the player leaves through, which is the next stamp's way in. A finish has none.
  const std::optional<Point>& exit() const { return exit_; }
  Point exitHeading() const { return exitHeading_; }

 private:
  Stamp() = default;

  std::vector<Cell> cells_;
  std::optional<Point> exit_;
  Point exitHeading_ = kUp;
};

// The piece's tiles, with its doors as floor.
Grid Dress(Sketch sketch, const Dressing& dressing);

}  // namespace tools
