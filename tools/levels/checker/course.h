#pragma once

#include <map>
#include <optional>
#include <vector>

#include "tools/levels/checker/bat_lane.h"
#include "tools/levels/checker/mover.h"

namespace tools {

inline constexpr int kNoMover = -1;

// A level taken apart for the checker: the fixed tiles, the movers, the pairs, and where enemies strike.
class Course {
 public:
  // Reports what is wrong with the parts themselves.
  Course(Grid grid, Faults& faults);

  // The level without its movers.
  const Grid& grid() const { return grid_; }
  const Mover& mover(int index) const { return movers_[index]; }
  // The mover whose bricks pass over the tile, or kNoMover.
  int MoverAt(Point p) const { return CellAt(p).mover; }
  // The other portal of a pair, or the light ball of a trigger. A tile without a partner answers itself.
  Point PartnerOf(Point p) const;

  // Whether a bat, a bullet, a fish, a pop-up spike or a snake strikes the tile from time to time.
  bool IsExposed(Point p) const { return CellAt(p).exposed; }
  // The lane of the bat that flies over the tile, or null.
  const BatLane* BatLaneAt(Point p) const { return CellAt(p).bat ? &bats_[*CellAt(p).bat] : nullptr; }

 private:
  struct Cell {
    int mover = kNoMover;
    bool exposed = false;
    std::optional<int> bat;
  };

  Cell CellAt(Point p) const { return grid_.Contains(p) ? cells_[grid_.IndexOf(p)] : Cell{}; }
  void Expose(Point p);
  // The open tiles from `from` on, without it, up to the next solid one.
  std::vector<Point> Lane(Point from, Point step, Faults& faults) const;

  void MarkMovers(Faults& faults);
  void PairPortals(Faults& faults);
  void PairLightBalls(Faults& faults);
  void MarkSnakes(Faults& faults);
  void MarkTraps(Faults& faults);
  void MarkBats(Faults& faults);

  Grid grid_;
  std::vector<Mover> movers_;
  std::vector<BatLane> bats_;
  std::vector<Cell> cells_;
  std::map<Point, Point> partners_;
};

}  // namespace tools
