#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Holds Box2D's contact news until the step is over: game code changes the world, which Box2D forbids inside
// its callbacks. Only the physics sources include this.
class ContactQueue : public b2ContactListener {
 public:
  static Collider& ColliderOf(b2Fixture& fixture);

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Calls the hooks of both objects: exits before enters, then by the order the colliders were switched on.
  void Dispatch();

 private:
  struct Side {
    Handle<Collider> collider;
    std::uint64_t order = 0;
    bool listens = false;  // false once it has left the scene, even if a pool hands it out again
  };

  struct Change {
    bool enter = false;
    Side first;
    Side second;
  };

  static Change Describe(b2Contact& contact, bool enter);
  static void Tell(const Side& side, const Side& other, bool enter);

  std::vector<Change> changes_;
  std::size_t next_ = 0;  // the first change not yet dispatched
};

}  // namespace engine
