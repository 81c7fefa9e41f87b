#pragma once

#include <algorithm>

namespace engine {

// For numbers, vectors and colours. The factor is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float factor) {
  return from + (to - from) * std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace engine
