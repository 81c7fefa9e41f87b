#pragma once

#include <cstdint>

namespace game {

// The pictures' own easing, separate from the game's tweens.
enum class Ease : std::uint8_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };
enum class Graph : std::uint8_t { Pow = 0, Sqrt = 1, Circle = 2 };

struct Easing {
  Ease ease = Ease::Linear;
  Graph graph = Graph::Pow;
  float rate = 2;

  static constexpr Easing linear() { return {Ease::Linear, Graph::Pow, 2}; }
  static constexpr Easing easeIn() { return {Ease::EaseIn, Graph::Pow, 2}; }
  static constexpr Easing easeOut() { return {Ease::EaseOut, Graph::Pow, 2}; }
  static constexpr Easing easeInOut() { return {Ease::EaseInOut, Graph::Pow, 2}; }
};

// The share of the way still to go, for the share p of the time still to go: 1 at the start, 0 at the end.
float ProgressFactorWithTime(const Easing& easing, float p);

}  // namespace game
