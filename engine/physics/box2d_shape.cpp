/*
 * Converts an Outline to a Box2D shape centred on the origin plus a pose that places it. Only the
 * member that kind_ names is filled in, and shape and CopyTo choose by it.
 */
#include "engine/physics/box2d_shape.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kContactInset = 0.0015f;    // world units
constexpr float kLeastHalfSize = 0.00001f;  // world units; an object scaled to nothing is a point

}  // namespace

Box2dShape::Box2dShape(const Outline& outline, float margin) : kind_(outline.kind) {
  // A negative margin can exceed a thin outline: 0.001 - 0.0015 is below zero, so the least half
  // size takes over.
  const b2Vec2 half = ToMetres({std::max(outline.halfSize.x + margin, kLeastHalfSize),
                                std::max(outline.halfSize.y + margin, kLeastHalfSize)});
  if (kind_ == Outline::Kind::Box) {
    box_.SetAsBox(half.x, half.y);
  } else {
    circle_.m_radius = half.x;
  }
  pose_.p = ToMetres(outline.centre);
  // A unit x axis already holds the cosine and sine of the turn.
  pose_.q.c = outline.xAxis.x;
  pose_.q.s = outline.xAxis.y;
}

Box2dShape Box2dShape::ForContacts(const Outline& outline) {
  const float skin = outline.kind == Outline::Kind::Box ? b2_polygonRadius / kMetresPerUnit : 0;
  return {outline, -(kContactInset + skin)};
}

const b2Shape& Box2dShape::shape() const {
  if (kind_ == Outline::Kind::Box) return box_;
  return circle_;
}

void Box2dShape::CopyTo(b2Shape& target) const {
  if (kind_ == Outline::Kind::Box) {
    static_cast<b2PolygonShape&>(target) = box_;
  } else {
    static_cast<b2CircleShape&>(target) = circle_;
  }
}

}  // namespace engine
