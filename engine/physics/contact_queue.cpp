/*
 * Records contact changes during a Box2D step and tells the game objects about them in Dispatch. A
 * hook may switch a collider off, which ends its contacts and calls EndContact while Dispatch is
 * still running. The list and next_ are therefore shared between the two, with next_ parting what
 * has been handed out from what can still be withdrawn.
 */
#include "engine/physics/contact_queue.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

bool HasTrigger(b2Contact& contact) {
  return ContactQueue::ColliderOf(*contact.GetFixtureA()).isTrigger ||
         ContactQueue::ColliderOf(*contact.GetFixtureB()).isTrigger;
}

}  // namespace

Collider& ContactQueue::ColliderOf(b2Fixture& fixture) {
  // Physics stores the collider's address here when it makes the fixture.
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void ContactQueue::BeginContact(b2Contact* contact) {
  if (HasTrigger(*contact)) changes_.push_back(Describe(*contact, true));
}

void ContactQueue::EndContact(b2Contact* contact) {
  if (!HasTrigger(*contact)) return;
  const Change exit = Describe(*contact, false);

  // An earlier hook of this step switched one of the two off: neither hears of the contact at all.
  const auto enter = std::find_if(changes_.begin() + static_cast<std::ptrdiff_t>(next_), changes_.end(),
                                  [&](const Change& change) {
                                    // Describe puts the lower order first, so a pair matches
                                    // whichever fixture Box2D calls A.
                                    return change.enter && change.first.order == exit.first.order &&
                                           change.second.order == exit.second.order;
                                  });
  if (enter != changes_.end()) {
    changes_.erase(enter);
  } else {
    changes_.push_back(exit);
  }
}

void ContactQueue::Dispatch() {
  // False sorts before true, which puts exits first. Changes that hooks add later keep the order
  // in which they came.
  std::sort(changes_.begin(), changes_.end(), [](const Change& a, const Change& b) {
    return std::tie(a.enter, a.first.order, a.second.order) <
           std::tie(b.enter, b.first.order, b.second.order);
  });
  // The size is read anew each turn, so news queued by a hook goes out in this same call. An index
  // stays valid when the list grows.
  while (next_ < changes_.size()) {
    const Change change = changes_[next_++];  // a copy, as a hook may queue more
    Tell(change.first, change.second, change.enter);
    Tell(change.second, change.first, change.enter);
  }
  changes_.clear();
  next_ = 0;
}

ContactQueue::Change ContactQueue::Describe(b2Contact& contact, bool enter) {
  const auto describe = [](b2Fixture* fixture) {
    Collider& collider = ColliderOf(*fixture);
    return Side{collider, collider.order_, collider.gameObject().activeInHierarchy()};
  };
  const Side a = describe(contact.GetFixtureA());
  const Side b = describe(contact.GetFixtureB());
  return a.order < b.order ? Change{enter, a, b} : Change{enter, b, a};
}

void ContactQueue::Tell(const Side& side, const Side& other, bool enter) {
  if (!side.listens || !side.collider || !other.collider) return;
  // A pool may have handed one of them out again since, and this is no news of its new life.
  const auto switchedOnAgain = [](const Side& one) { return one.collider->order_ != one.order; };
  // A changed order means a new switching on. An enter is dropped if the listener has one; an exit
  // only if the other side had left the scene and has since come back. An exit between two that
  // merely moved apart is still told.
  if (enter ? switchedOnAgain(side) : !other.listens && switchedOnAgain(other)) return;
  side.collider->gameObject().Notify(enter ? &Component::OnTriggerEnter : &Component::OnTriggerExit,
                                     *other.collider);
}

}  // namespace engine
