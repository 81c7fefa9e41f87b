/*
 * A box-shaped collider that keeps its local size and gives the base class half of it in world
 * units.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  // In the object's local units.
  explicit BoxCollider(Vec2 size) : size_(size) {}

  Vec2 size() const { return size_; }
  void setSize(Vec2 size) {
    size_ = size;
    MarkStale();
  }

 private:
  // Size (2, 1) at scale (3, 1) gives (3, 0.5).
  Vec2 HalfSize(Vec2 scale) const override { return size_ * scale / 2; }
  Outline::Kind kind() const override { return Outline::Kind::Box; }

  Vec2 size_;
};

}  // namespace engine
