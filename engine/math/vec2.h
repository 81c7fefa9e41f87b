/*
 * Plain vector arithmetic by value, shared by points, directions and sizes. The compound operators
 * are built on the simple ones, and the length functions on sqrMagnitude.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or a direction; x to the right, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  // Compares exactly, without a tolerance; a NaN coordinate makes a vector unequal even to itself.
  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Works coordinate by coordinate, as for scaling a size; Dot gives the scalar product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }

  // The zero vector stays zero.
  Vec2 normalized() const {
    // A NaN length fails the test below too and gives the zero vector.
    const float length = magnitude();
    return length > 0 ? *this / length : Vec2{};
  }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
  return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

}  // namespace engine
