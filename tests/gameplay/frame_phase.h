#pragma once

#include <cmath>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "tests/support/simulation.h"

namespace test {

// The 1/60 s frame against the 0.02 s physics step comes in six phases; a frame holds one physics step or
// none, depending on it.
inline constexpr int kFramePhases = 6;

// How far the frame clock runs ahead of the physics clock, in 300ths of a second: 0 to 5.
inline int FramePhase() {
  const engine::Time& time = engine::Service<engine::Time>();
  return static_cast<int>(std::lround((time.time() - time.fixedTime()) * 300)) % kFramePhases;
}

// Steps whole frames until the clocks stand in that phase.
inline void StepToFramePhase(Simulation& simulation, int phase) {
  for (int frame = 0; frame < kFramePhases && FramePhase() != phase; ++frame) simulation.Step();
}

}  // namespace test
