/*
 * Gives a width and height pair the arithmetic of a vector, so that a tween can subtract two sizes
 * and scale the difference.
 */
#pragma once

namespace game {

// A width and a height in canvas units.
struct Size {
  float width = 0;
  float height = 0;

  static const Size zero;

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator-() const { return {-width, -height}; }
  constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
  constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  // The divisor is not checked. Negative sizes are allowed too, as differences need them: 10 wide
  // less 30 wide is -20.
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

inline constexpr Size Size::zero{};

constexpr Size operator*(float factor, Size size) {
  return size * factor;
}

}  // namespace game
