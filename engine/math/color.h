/*
 * A colour value whose arithmetic works on each channel, alpha included, which gives Lerp the
 * operators it needs. Nothing is clamped, so differences can be negative and sums can exceed 1.
 */
#pragma once

namespace engine {

// Red, green, blue and alpha from 0 to 1; not premultiplied.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb) {
    // 0xff8000 gives red 1, green 128 / 255, about 0.5, and blue 0.
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  // Fades alpha along with the colour; WithAlpha changes the opacity alone.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace engine
