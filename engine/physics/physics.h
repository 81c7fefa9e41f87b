#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"

class b2World;

namespace engine {

class ContactQueue;

// One bit per layer: 1 << layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = (1u << GameObject::kLayerCount) - 1;

struct RaycastHit {
  Collider* collider = nullptr;  // good until the end of the frame
  Vec2 point;
  float distance = 0;
};

// Ray casts, overlap tests and trigger contacts, on Box2D. Nothing is simulated: the game moves its objects
// itself, and every query and step first brings the colliders to where their objects are. World units.
// Spans are good until the next query.
class Physics : public System {
 public:
  Physics();
  ~Physics() override;

  // A collider that contains or touches the origin is hit at distance 0; a ray without length or direction
  // hits only those. The direction need not be a unit vector.
  std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = kAllLayers);
  // One hit per collider, nearest first.
  std::span<const RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float length,
                                         LayerMask mask = kAllLayers);

  // A point on a collider's border is inside.
  std::span<Collider* const> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
  // As with contacts, a collider that only touches the upright box does not overlap it.
  std::span<Collider* const> OverlapBox(Vec2 centre, Vec2 size, LayerMask mask = kAllLayers);

  // Which layers a layer raises contacts with, both ways: a pair of layers meets only if each lists the
  // other. Every layer meets every layer until told otherwise. Rays and overlap tests ignore it.
  void SetLayerContacts(int layer, LayerMask meets);
  // Room for this many box colliders' bodies at once, made ahead so that play does not grow the physics'
  // memory.
  void ReserveBodies(int count);
  LayerMask layerContacts(int layer) const;

  void StepPhysics() override;

 private:
  friend class Collider;

  void SwitchOn(Collider& collider);
  void SwitchOff(Collider& collider);
  void Forget(Collider& collider);
  void MarkStale(Collider& collider);

  void SyncStale();
  void Sync(Collider& collider);
  // Fills found_ with the colliders of the mask that may reach into the rectangle between two corners.
  void FindNear(Vec2 corner, Vec2 oppositeCorner, LayerMask mask);
  void SortFound();

  class LayerFilter;

  std::array<LayerMask, GameObject::kLayerCount> layerContacts_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<ContactQueue> contacts_;
  std::unique_ptr<b2World> world_;
  std::vector<Handle<Collider>> stale_;
  std::uint64_t lastOrder_ = 0;
  std::vector<Collider*> found_;
  std::vector<RaycastHit> hits_;
};

}  // namespace engine
