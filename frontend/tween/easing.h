/*
 * Describes a tween's curve as an ease, a graph and a rate, with ready-made constants that are
 * defined after the struct because its type is incomplete inside its own body.
 */
#pragma once

#include <cstdint>

namespace game {

enum class Ease : std::uint8_t { Linear, EaseIn, EaseOut, EaseInOut };
enum class Graph : std::uint8_t { Pow, Sqrt, Circle };

// The curve of a tween; see Animator2d::ProgressFactorWithTime.
struct Easing {
  Ease ease = Ease::Linear;
  Graph graph = Graph::Pow;
  // The exponent for Pow, the root for Sqrt, and both for Circle; it must not be 0 for the last
  // two, which divide by it.
  float rate = 2;

  static const Easing linear;
  static const Easing easeIn;
  static const Easing easeOut;
  static const Easing easeInOut;
};

inline constexpr Easing Easing::linear{Ease::Linear};
inline constexpr Easing Easing::easeIn{Ease::EaseIn};
inline constexpr Easing Easing::easeOut{Ease::EaseOut};
inline constexpr Easing Easing::easeInOut{Ease::EaseInOut};

}  // namespace game
