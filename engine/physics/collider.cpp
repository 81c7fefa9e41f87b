/*
 * Reports switching, shape and pose changes to Physics, which calls ComputeOutline later, when it
 * next syncs.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace engine {

// The body, order and stale mark keep their defaults, so a copy never shares the original's body.
Collider::Collider(const Collider& original)
    : Component(original),
      isTrigger(original.isTrigger),
      offset_(original.offset_),
      moving_(original.moving_) {}

void Collider::setOffset(Vec2 offset) {
  offset_ = offset;
  MarkStale();
}

void Collider::setMoving(bool moving) {
  moving_ = moving;
  MarkStale();
}

void Collider::MarkStale() {
  // A change made while switched off needs no mark, as SwitchOn marks the collider anyway.
  if (isActiveAndEnabled()) Service<Physics>().MarkStale(*this);
}

void Collider::OnEnable() {
  Service<Physics>().SwitchOn(*this);
}

void Collider::OnDisable() {
  Service<Physics>().SwitchOff(*this);
}

void Collider::OnDestroy() {
  Service<Physics>().Forget(*this);
}

Outline Collider::ComputeOutline() const {
  const Affine& world = transform().localToWorld();
  // A zero x scale leaves no direction to divide out, hence the fallback axis below.
  const Vec2 scale{world.xAxis.magnitude(), world.yAxis.magnitude()};
  // Both shapes are their own mirror images, so mirroring only moves the centre.
  return {kind(), world.MapPoint(offset_), HalfSize(scale), scale.x > 0 ? world.xAxis / scale.x : Vec2{1, 0}};
}

}  // namespace engine
