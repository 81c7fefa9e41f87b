#pragma once

#include "tools/levels/checker/faults.h"

namespace tools {

inline constexpr int kStarsPerStage = 3;

// Everything that keeps the story stage with that index from being played fairly.
Faults CheckStage(const Grid& stage, int lavaSpeed, int index);

// The part of that which holds for any stretch with an Enter and an Exit, whatever its stars.
Faults CheckRun(const Grid& level, int lavaSpeed);

}  // namespace tools
