#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/physics/outline.h"

class b2Body;

namespace engine {

// Gives its object a shape that rays hit and that raises trigger contacts, on the object's layer. It follows
// the object's world pose and never moves the object. Switch it with setEnabled or with the object.
class Collider : public Component {
 public:
  // The shape's centre in the object's local units.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);

  // Marks what roams the level (the player, a bat, a bullet), whether or not it moves just now. A contact
  // needs one such collider; the others follow their objects all the same, but never meet each other.
  bool moving() const { return moving_; }
  void setMoving(bool moving);

  // A contact needs one trigger: two solid colliders ignore each other. Rays hit both kinds.
  bool isTrigger = true;

 protected:
  Collider() = default;
  Collider(const Collider& original);

  // For setters that change the shape.
  void MarkStale();

 private:
  friend class ContactQueue;
  friend class Physics;

  // Half the shape's size in the world, given the absolute world scale.
  virtual Vec2 HalfSize(Vec2 scale) const = 0;
  virtual Outline::Kind kind() const = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
  void OnWorldPoseStale() final { MarkStale(); }

  Outline ComputeOutline() const;

  Vec2 offset_;
  bool moving_ = false;

  // Kept by Physics.
  bool stale_ = false;
  int layer_ = -1;           // the layer its contacts were filtered by
  std::uint64_t order_ = 0;  // counts up with each switching on; settles ties
  Outline outline_;
  b2Body* body_ = nullptr;
};

}  // namespace engine
