#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// Stored numbers can be anything; these keep the arithmetic on them defined. Every answer stops at the ends
// of its type's range instead of wrapping, so a balance or a count at its limit stays there.
namespace game {

// A moment as seconds since 1970-01-01 UTC.
using UnixTime = std::int64_t;

// Some 35,000 years either way: beyond any real date, and far from overflowing.
constexpr UnixTime LimitedTime(UnixTime time) {
  constexpr UnixTime kLimit = UnixTime{1} << 40;
  return std::clamp(time, -kLimit, kLimit);
}

constexpr std::int64_t LimitedLongSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? INT64_MIN : INT64_MAX;
  return sum;
}

constexpr int NarrowedInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

constexpr int LimitedSum(std::int64_t a, std::int64_t b) {
  return NarrowedInt(LimitedLongSum(a, b));
}

constexpr int LimitedProduct(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? INT_MIN : INT_MAX;
  return NarrowedInt(product);
}

// The whole part, toward zero; not a number is 0. Converting a float outside int's range is undefined.
constexpr int LimitedInt(double value) {
  if (value != value) return 0;
  if (value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace game
