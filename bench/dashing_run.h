#pragma once

#include <cstddef>

#include "tests/scenarios/run_player.h"
#include "tests/support/simulation.h"

namespace bench {

// A story run that never ends, the whole game on the headless engine: the climber dashes from wall to wall
// through the largest stage it can dash about in for ever (rays, contacts, pickups), with the colours,
// camera, lava and heads-up display going. Each landing sends it on in the next free direction and pulls the
// lava back.
class DashingRun {
 public:
  // Launches the game and starts the run; throws where no stage will do.
  explicit DashingRun(test::Simulation& simulation);

  // One frame.
  void Step();
  // Long enough to warm the pool, the caches and the picture lists.
  void WarmUp();

  int stage() const { return stage_; }
  bool dashing() const;

 private:
  test::Simulation& simulation_;
  test::RunPlayer run_;
  int stage_ = -1;
  std::size_t turn_ = 0;
};

}  // namespace bench
