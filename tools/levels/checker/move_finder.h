#pragma once

#include <optional>
#include <vector>

#include "tools/levels/checker/move_graph.h"

namespace tools {

// The game's rotor clock: a quarter turn on every tick, which itself takes a little while.
inline constexpr double kRotorTickSeconds = 2.1;
inline constexpr double kRotorTurnSeconds = 0.12;

// The rules of movement: works out every move from one spot that does not end in certain death.
class MoveFinder {
 public:
  struct Outcome {
    Move move;
    std::optional<Spot> landing;  // nothing when the move leads out
  };

  MoveFinder(const Course& course, const Spot& origin, Faults& faults);

  std::vector<Outcome> Find() &&;

 private:
  // A dash under way. Where timing decides what happens next, it is copied and each copy goes on alone.
  struct Dash {
    Move move;
    int mover = kNoMover;  // the last one met, which stands in `pose` for this dash
    int pose = 0;
    std::optional<Point> shutWall;
    bool waited = false;
  };

  Dash NewDash(Point from, Point heading) const;
  void Follow(Dash dash);
  // Each of these answers whether the dash goes on.
  bool Step(Dash& dash);
  bool MeetTimerWall(Dash& dash, Point wall);
  bool Enter(Dash& dash, Point p);

  void MeetMover(const Dash& dash, int index);
  void AddRotorWaits(const Mover& rotor, int index, std::size_t first, const std::vector<int>& timedTo);
  void CatchByPlatform(const Dash& dash);
  void Wait(Dash& dash, double seconds) const;
  void Land(Dash dash, Spot landing);

  void RidePlatform(const Mover& platform);
  void RideRotor(const Mover& rotor);
  void LeaveTurningRotor(const Mover& rotor);
  void AddRide(Point to, int pose, bool sure, double seconds);

  const Course& course_;
  const Grid& grid_;
  const Spot origin_;
  Faults& faults_;
  std::vector<Outcome> outcomes_;
};

}  // namespace tools
