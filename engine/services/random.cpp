#include "engine/services/random.h"

#include <cmath>

namespace engine {
namespace {

// The standard's distributions differ between libraries, so draws are mapped to their ranges here.
constexpr int kDrawBits = 32;
constexpr int kFloatBits = 24;
constexpr float kFloatSteps = 1 << kFloatBits;

}  // namespace

Random::Random() : generator_(std::random_device()()) {}

float Random::Value() {
  return static_cast<float>(generator_() >> (kDrawBits - kFloatBits)) / kFloatSteps;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator_() * count >> kDrawBits));
}

float Random::Range(float min, float max) {
  return std::lerp(min, max, Value() * kFloatSteps / (kFloatSteps - 1));
}

}  // namespace engine
