/*
 * Builds plane maps from a pose and inverts them; angles pass through NormalizeDegrees first, so
 * that equal directions share one value.
 */
#include "engine/math/affine.h"

#include <numbers>

namespace engine {
namespace {

Vec2 UnitVector(float degrees) {
  if (degrees == 0) return {1, 0};
  const float angle = NormalizeDegrees(degrees);
  // Sine and cosine of a rounded pi would leave a tiny remainder here.
  if (angle == 90) return {0, 1};
  if (angle == 180) return {-1, 0};
  if (angle == 270) return {0, -1};
  const float radians = angle * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

float NormalizeDegrees(float degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  // For -450, floor(-1.25) is -2, so the result is -450 + 720 = 270.
  const float angle = degrees - 360 * std::floor(degrees / 360);
  return angle < 360 ? angle : 0;  // a tiny negative angle rounds up to 360
}

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = UnitVector(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

std::optional<Affine> Affine::Inverse() const {
  const float area = determinant();
  // Also turns away infinite, NaN and subnormal determinants.
  if (!std::isnormal(area)) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
  inverse.origin = -inverse.MapVector(origin);
  return inverse;
}

}  // namespace engine
