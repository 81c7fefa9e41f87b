#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/outline.h"

namespace engine {

// Box2D pads every shape's bounds by 0.1 m. At this scale that is less than the inset of a contact shape, so
// tiles side by side are not even candidates for a contact, which keeps a step cheap.
inline constexpr float kMetresPerUnit = 100;

inline b2Vec2 ToMetres(Vec2 units) {
  return {units.x * kMetresPerUnit, units.y * kMetresPerUnit};
}

// An Outline in Box2D's terms. Only the physics sources include this.
class Box2dShape {
 public:
  // Grown on every side by `margin` world units (shrunk when negative).
  Box2dShape(const Outline& outline, float margin);

  // The shape for contacts. It is a little too small, so that outlines which only touch, like two tiles
  // side by side, do not overlap, even with Box2D's skin and the rounding far up a long run.
  static Box2dShape ForContacts(const Outline& outline);

  // Centred on the origin; pose() places it.
  const b2Shape& shape() const;
  const b2Transform& pose() const { return pose_; }

  // Overwrites a shape of the same kind. A new fixture would end and begin its contacts.
  void CopyTo(b2Shape& target) const;

 private:
  Outline::Kind kind_;
  b2PolygonShape box_;
  b2CircleShape circle_;
  b2Transform pose_;
};

}  // namespace engine
