#pragma once

#include <set>

#include "tools/levels/common/grid.h"

namespace tools {

// In the order in which the story brings them in.
enum class Mechanic {
  Plain,
  Spikes,
  Ice,
  Springboards,
  Portals,
  Bats,
  Cannons,
  Fish,
  TimerWalls,
  Platforms,
  Rotors,
  PopUpSpikes,
  LightBalls,
  Monkeys,
  Snakes,
};

using Mechanics = std::set<Mechanic>;

// Always holds Plain.
Mechanics MechanicsIn(const Grid& grid);

// Whether the player must be able to stop and watch before it.
inline bool NeedsTiming(Mechanic mechanic) {
  return mechanic >= Mechanic::Bats;
}

}  // namespace tools
