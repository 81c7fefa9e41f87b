#pragma once

#include <vector>

#include "tools/assets/score.h"

namespace tools {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;  // mono, full scale is 1

// The score once, rung out, and then the silence that the game cuts off every effect.
Samples RenderEffect(const Score& score);

// Exactly the score's steps; what rings past the end sounds at the start, so the loop has no seam.
Samples RenderLoop(const Score& score);

}  // namespace tools
