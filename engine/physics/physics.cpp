#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/physics/box2d_shape.h"
#include "engine/physics/contact_queue.h"

namespace engine {
namespace {

constexpr std::size_t kStaleCapacity = 2048;

// All in world units.
// How near a point must be to touch a face: above rounding, and well below the hundredth of a tile by which
// a platform's rays start clear of its own bricks.
constexpr float kTouchDistance = 0.0001f;
// Box2D's tree knows only the slightly smaller contact shapes.
constexpr float kSearchMargin = 0.003f;
constexpr float kLongestRay = 10'000;

bool Touches(const Outline& outline, Vec2 point) {
  const Box2dShape grown(outline, kTouchDistance);
  return grown.shape().TestPoint(grown.pose(), ToMetres(point));
}

// How far along the way from `from` to `to` (0 to 1) it first meets the outline.
std::optional<float> Meet(const Outline& outline, Vec2 from, Vec2 to) {
  if (Touches(outline, from)) return 0.0f;
  if (from == to) return std::nullopt;
  const Box2dShape exact(outline, 0);
  b2RayCastOutput output;
  if (exact.shape().RayCast(&output, {ToMetres(from), ToMetres(to), 1}, exact.pose(), 0))
    return output.fraction;
  // Box2D misses a face on which the ray ends.
  return Touches(outline, to) ? std::optional(1.0f) : std::nullopt;
}

class Gatherer : public b2QueryCallback {
 public:
  Gatherer(LayerMask mask, std::vector<Collider*>& found) : mask_(mask), found_(found) {}

  bool ReportFixture(b2Fixture* fixture) override {
    Collider& collider = ContactQueue::ColliderOf(*fixture);
    if (mask_ >> collider.gameObject().layer() & 1) found_.push_back(&collider);
    return true;
  }

 private:
  LayerMask mask_;
  std::vector<Collider*>& found_;
};

}  // namespace

// Box2D asks before it makes a contact of two overlapping bodies; a pair of layers that nobody listens to
// then costs nothing more than the broad phase.
class Physics::LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const std::array<LayerMask, GameObject::kLayerCount>& contacts)
      : contacts_(contacts) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const int layerA = ContactQueue::ColliderOf(*a).gameObject().layer();
    const int layerB = ContactQueue::ColliderOf(*b).gameObject().layer();
    return (contacts_[static_cast<std::size_t>(layerA)] >> layerB & 1) != 0;
  }

 private:
  const std::array<LayerMask, GameObject::kLayerCount>& contacts_;
};

Physics::Physics()
    : filter_(std::make_unique<LayerFilter>(layerContacts_)),
      contacts_(std::make_unique<ContactQueue>()),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  layerContacts_.fill(kAllLayers);
  world_->SetAllowSleeping(false);
  world_->SetAutoClearForces(false);  // it would walk all the tiles' bodies every step
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(filter_.get());
  // A maze's new rows switch on hundreds of colliders in one frame; the list keeps its room from then on.
  stale_.reserve(kStaleCapacity);
}

// Box2D keeps the blocks of destroyed bodies, fixtures and shapes for new ones and never gives them back.
// Making and destroying as many bodies as play holds at its busiest, once at start-up, means that bodies
// made for colliders in play never ask the heap for more.
void Physics::ReserveBodies(int count) {
  b2PolygonShape box;
  box.SetAsBox(1, 1);
  std::vector<b2Body*> made;
  made.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    b2BodyDef body;
    body.enabled = false;
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    made.push_back(world_->CreateBody(&body));
    made.back()->CreateFixture(&fixture);
  }
  for (b2Body* body : made) world_->DestroyBody(body);
}

void Physics::SetLayerContacts(int layer, LayerMask meets) {
  if (layer < 0 || layer >= GameObject::kLayerCount)
    throw std::out_of_range("no layer " + std::to_string(layer));
  meets &= kAllLayers;
  for (int other = 0; other < GameObject::kLayerCount; ++other) {
    const LayerMask bit = 1u << other;
    const LayerMask back = 1u << layer;
    auto& mine = layerContacts_[static_cast<std::size_t>(layer)];
    auto& theirs = layerContacts_[static_cast<std::size_t>(other)];
    mine = (meets & bit) ? mine | bit : mine & ~bit;
    theirs = (meets & bit) ? theirs | back : theirs & ~back;
  }
  // Contacts already made are weighed again at the next step; setting a body where it is makes Box2D look for
  // the pairs that may meet now.
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
      fixture->Refilter();
  }
  if (b2Body* body = world_->GetBodyList()) body->SetTransform(body->GetPosition(), body->GetAngle());
}

LayerMask Physics::layerContacts(int layer) const {
  if (layer < 0 || layer >= GameObject::kLayerCount)
    throw std::out_of_range("no layer " + std::to_string(layer));
  return layerContacts_[static_cast<std::size_t>(layer)];
}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  const auto hits = RaycastAll(origin, direction, length, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// Box2D's own world ray cast misses what it starts in and aborts on a ray of length 0, so the tree is asked
// for the ray's bounds, which for the game's upright and level rays is just as tight.
std::span<const RaycastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  length = std::clamp(length, 0.0f, kLongestRay);
  const Vec2 way = direction.normalized() * length;
  FindNear(origin, origin + way, mask);

  hits_.clear();
  for (Collider* collider : found_) {
    if (const auto part = Meet(collider->outline_, origin, origin + way)) {
      hits_.push_back({collider, origin + way * *part, length * *part});
    }
  }
  std::sort(hits_.begin(), hits_.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return std::tie(a.distance, a.collider->order_) < std::tie(b.distance, b.collider->order_);
  });
  return hits_;
}

std::span<Collider* const> Physics::OverlapPoint(Vec2 point, LayerMask mask) {
  FindNear(point, point, mask);
  std::erase_if(found_, [&](const Collider* collider) { return !Touches(collider->outline_, point); });
  SortFound();
  return found_;
}

std::span<Collider* const> Physics::OverlapBox(Vec2 centre, Vec2 size, LayerMask mask) {
  FindNear(centre - size / 2, centre + size / 2, mask);
  const auto box = Box2dShape::ForContacts({Outline::Kind::Box, centre, size / 2});
  std::erase_if(found_, [&](const Collider* collider) {
    const auto other = Box2dShape::ForContacts(collider->outline_);
    return !b2TestOverlap(&box.shape(), 0, &other.shape(), 0, box.pose(), other.pose());
  });
  SortFound();
  return found_;
}

void Physics::StepPhysics() {
  SyncStale();
  world_->Step(0, 0, 0);  // with no time to cover, Box2D updates the contacts and skips its solver
  contacts_->Dispatch();
}

// The body follows at the next query or step, so an object that is taken from a pool and then placed is
// never seen where it was before.
void Physics::SwitchOn(Collider& collider) {
  collider.order_ = ++lastOrder_;
  MarkStale(collider);
}

void Physics::SwitchOff(Collider& collider) {
  if (collider.body_) collider.body_->SetEnabled(false);
}

void Physics::Forget(Collider& collider) {
  if (collider.body_) world_->DestroyBody(std::exchange(collider.body_, nullptr));
}

void Physics::MarkStale(Collider& collider) {
  if (!std::exchange(collider.stale_, true)) stale_.push_back(collider);
}

void Physics::SyncStale() {
  for (const Handle<Collider>& collider : stale_) {
    if (!collider) continue;
    collider->stale_ = false;
    if (collider->isActiveAndEnabled()) Sync(*collider);
  }
  stale_.clear();
}

void Physics::Sync(Collider& collider) {
  collider.outline_ = collider.ComputeOutline();
  const auto shape = Box2dShape::ForContacts(collider.outline_);

  if (collider.body_) {
    shape.CopyTo(*collider.body_->GetFixtureList()->GetShape());
  } else {
    b2BodyDef body;
    body.enabled = false;
    b2FixtureDef fixture;
    fixture.shape = &shape.shape();
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.body_ = world_->CreateBody(&body);
    collider.body_->CreateFixture(&fixture);
  }
  // Box2D makes contacts only where one body is dynamic.
  collider.body_->SetType(collider.moving_ ? b2_dynamicBody : b2_staticBody);
  if (const int layer = collider.gameObject().layer(); layer != collider.layer_) {
    collider.layer_ = layer;
    collider.body_->GetFixtureList()->Refilter();
  }
  collider.body_->SetTransform(shape.pose().p, shape.pose().q.GetAngle());
  collider.body_->SetEnabled(true);
}

void Physics::FindNear(Vec2 corner, Vec2 oppositeCorner, LayerMask mask) {
  SyncStale();
  const b2Vec2 margin = ToMetres({kSearchMargin, kSearchMargin});
  const b2Vec2 a = ToMetres(corner);
  const b2Vec2 b = ToMetres(oppositeCorner);
  found_.clear();
  Gatherer gatherer(mask, found_);
  world_->QueryAABB(&gatherer, {b2Min(a, b) - margin, b2Max(a, b) + margin});
}

void Physics::SortFound() {
  std::sort(found_.begin(), found_.end(),
            [](const Collider* a, const Collider* b) { return a->order_ < b->order_; });
}

}  // namespace engine
