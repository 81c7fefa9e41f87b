#pragma once

#include <optional>

#include "engine/math/vec2.h"

namespace engine {

// An angle in degrees brought into [0, 360).
float NormalizeDegrees(float degrees);

// A map of the plane, given by where it takes the two unit axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns counter-clockwise, then moves. Quarter turns are exact, so tiles stay on their grid.
  static Affine FromPose(Vec2 position, float degrees, Vec2 scale = {1, 1});

  constexpr Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 MapPoint(Vec2 point) const { return MapVector(point) + origin; }

  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
  }

  // Negative when the map mirrors.
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // Nothing when the map flattens the plane (a scale of 0).
  std::optional<Affine> Inverse() const;
};

}  // namespace engine
