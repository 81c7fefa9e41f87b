#pragma once

#include "tests/support/simulation.h"

namespace bench {

// Launches the game and opens the hub at rest on its story map, with the energy counter counting down.
// Throws when the clock is never ready.
void OpenHub(test::Simulation& simulation);

}  // namespace bench
