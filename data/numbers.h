#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// Stored numbers can be anything; these keep the arithmetic on them defined.
namespace game {

// A moment as seconds since 1970-01-01 UTC.
using UnixTime = std::int64_t;

// Some 35,000 years either way: beyond any real date, and far from overflowing.
constexpr UnixTime LimitedTime(UnixTime time) {
  constexpr UnixTime kLimit = UnixTime{1} << 40;
  return std::clamp(time, -kLimit, kLimit);
}

// Stops at the ends of int's range.
constexpr int LimitedSum(std::int64_t a, std::int64_t b) {
  return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

}  // namespace game
