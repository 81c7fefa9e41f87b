/*
 * Moves a component through its life by a few flags. Enabling, disabling and retiring each change
 * one flag and leave it to Reconcile to compare the wanted state with the reached one and call the
 * hooks in between. Coroutines and delayed calls go to their services with the component as owner.
 */
#include "engine/core/component.h"

#include "engine/core/delayed_calls.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace engine {

// The other members keep their defaults, so a copy belongs to no object yet, runs no routines and
// will get an Awake of its own.
Component::Component(const Component& original)
    : Object(original), kind_(original.kind_), enabled_(original.enabled_) {}

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled) StopAllCoroutines();
  Reconcile();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (retired_ || !gameObject_->activeInHierarchy()) return {};
  return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
  if (!routineIds_.empty()) Service<RoutineScheduler>().StopAll(*this);
}

void Component::Invoke(Callback<> call, double delay) {
  InvokeRepeating(std::move(call), delay, 0);
}

void Component::InvokeRepeating(Callback<> call, double delay, double interval) {
  Service<DelayedCalls>().Add(*this, std::move(call), delay, interval);
}

void Component::CancelInvoke(const Callback<>& call) {
  Service<DelayedCalls>().Cancel(*this, call);
}

bool Component::IsInvoking(const Callback<>& call) const {
  return Service<DelayedCalls>().IsPending(*this, call);
}

void Component::Reconcile() {
  // Asked afresh after each hook, since a hook may switch its own object.
  const auto present = [this] { return !retired_ && gameObject_->activeInHierarchy(); };

  // Does not ask for enabled_: a disabled component on an active object still gets its one Awake.
  if (!awake_ && present()) {
    awake_ = true;
    Awake();
  }
  if (!present()) StopAllCoroutines();
  if (live_ == (enabled_ && present())) return;

  // Flipped before the hook, which may come back here: an OnEnable that calls setEnabled(false)
  // finds live_ true and gets its OnDisable at once.
  live_ = !live_;
  if (live_) {
    Service<Scene>().Enlist(*this);
    OnEnable();
  } else {
    Service<Scene>().Delist(*this);
    OnDisable();
  }
}

void Component::Retire() {
  if (retired_) return;
  // Set first, so that Reconcile can only disable: OnDisable comes before OnDestroy, and a
  // component that never woke gets neither.
  retired_ = true;
  Reconcile();
  if (awake_) OnDestroy();
}

}  // namespace engine
