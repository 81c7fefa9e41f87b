/*
 * Makes test failures print vectors, rectangles and colors readably, and matches vectors within a
 * tolerance.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {

// These overloads sit in the types' own namespace because GoogleTest finds PrintTo by
// argument-dependent lookup.
inline void PrintTo(Vec2 vector, std::ostream* out) {
  *out << '(' << vector.x << ", " << vector.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

inline void PrintTo(Color color, std::ostream* out) {
  *out << "rgba(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

}  // namespace engine

namespace test {

// The tolerance holds for each component: against (1, 2), an x of 1.00005 passes and 1.001 fails,
// whatever y is.
inline testing::Matcher<engine::Vec2> IsNear(engine::Vec2 expected, float tolerance = 1e-4f) {
  return testing::AllOf(testing::Field("x", &engine::Vec2::x, testing::FloatNear(expected.x, tolerance)),
                        testing::Field("y", &engine::Vec2::y, testing::FloatNear(expected.y, tolerance)));
}

}  // namespace test
