#pragma once

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine {

// Stays a circle on a stretched object: the larger scale counts.
class CircleCollider final : public Collider {
 public:
  // In the object's local units.
  explicit CircleCollider(float radius) : radius_(radius) {}

  float radius() const { return radius_; }
  void setRadius(float radius) {
    radius_ = radius;
    MarkStale();
  }

 private:
  Vec2 HalfSize(Vec2 scale) const override { return Vec2{radius_, radius_} * std::max(scale.x, scale.y); }
  Outline::Kind kind() const override { return Outline::Kind::Circle; }

  float radius_;
};

}  // namespace engine
