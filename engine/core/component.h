#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

class Collider;
class FieldCheck;
class GameObject;
class Transform;

// The hooks that the engine calls on many components in turn.
enum class Phase : std::uint8_t { FixedUpdate, Update, LateUpdate, AfterRender, Focus };
inline constexpr std::size_t kPhaseCount = 5;

// One piece of a scene object's behaviour (the Component and Update Method patterns). engine/README.md gives
// the order of the hooks. Include game_object.h to use it.
//
// Instantiate copies a component with its copy constructor: hold other objects by Handle, and acquire
// whatever must not be shared in Awake or OnEnable.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy: between OnEnable and OnDisable.
  bool isActiveAndEnabled() const { return live_; }

  // Runs the routine's first step at once. On an inactive object nothing is started. The routine stops when
  // the component is disabled or destroyed or its object becomes inactive.
  RoutineHandle StartCoroutine(Routine routine);
  void StopAllCoroutines();
  // Room for this many routines running at once, for a component that would otherwise grow its list in play.
  void ReserveCoroutines(std::size_t count) { routineIds_.reserve(count); }

  // Delayed and repeating calls, in scaled seconds. They go on while the component is disabled or inactive
  // and end when it is destroyed. A call is a lambda, {target, &T::Method} or just &T::Method of this
  // component.
  void Invoke(Callback<> call, double delay);
  void InvokeRepeating(Callback<> call, double delay, double interval);
  // Without a call given, these two mean every call of this component.
  void CancelInvoke(const Callback<>& call = {});
  bool IsInvoking(const Callback<>& call = {}) const;

  template <std::derived_from<Component> T>
  void Invoke(void (T::*method)(), double delay) {
    Invoke(Own(method), delay);
  }
  template <std::derived_from<Component> T>
  void InvokeRepeating(void (T::*method)(), double delay, double interval) {
    InvokeRepeating(Own(method), delay, interval);
  }
  template <std::derived_from<Component> T>
  void CancelInvoke(void (T::*method)()) {
    CancelInvoke(Own(method));
  }
  template <std::derived_from<Component> T>
  bool IsInvoking(void (T::*method)()) {
    return IsInvoking(Own(method));
  }

  std::size_t footprint() const override { return kind_ ? kind_->size : sizeof(Component); }

  // The hooks. Only the engine calls them; overrides may be private.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnAfterRender() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnRectSizeChanged() {}

  // The object's world pose changed for the first time since it was last read. Only take note here.
  virtual void OnWorldPoseStale() {}
  // The object got another parent. The one hook that also reaches inactive objects and templates.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}

  // Names the fields that a template must set (field_check.h). Only checks call it.
  virtual void CheckFields(FieldCheck& /*check*/) const {}

 protected:
  Component() = default;
  Component(const Component& original);

  static float deltaTime() { return Service<Time>().deltaTime(); }

 private:
  friend class GameObject;
  friend class PhaseList;
  friend class RoutineScheduler;
  friend class Scene;

  // What the engine needs to know of a component's class.
  struct Kind {
    std::unique_ptr<Component> (*copy)(const Component&);
    std::array<bool, kPhaseCount> inPhase;  // a hook that the class leaves alone costs nothing
    std::size_t size;
  };

  template <class T>
  static const Kind& KindOf();

  template <class T>
  Callback<> Own(void (T::*method)()) {
    return {static_cast<T*>(this), method};
  }

  // Calls whichever of Awake, OnEnable and OnDisable the flags now call for.
  void Reconcile();
  void Retire();

  GameObject* gameObject_ = nullptr;
  const Kind* kind_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool retired_ = false;
  std::vector<std::uint64_t> routineIds_;  // the running ones, oldest first, so stopping them scans no list
  std::array<std::uint32_t, kPhaseCount> phasePosition_{};
};

template <class T>
const Component::Kind& Component::KindOf() {
  // &T::Hook is a member of Component itself only while no class overrides the hook.
  // clang-format off
  static constexpr Kind kKind{
      [](const Component& original) -> std::unique_ptr<Component> {
        if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
        return nullptr;
      },
      {!requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; },
       !requires { { &T::Update } -> std::same_as<void (Component::*)()>; },
       !requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; },
       !requires { { &T::OnAfterRender } -> std::same_as<void (Component::*)()>; },
       !requires { { &T::OnApplicationFocus } -> std::same_as<void (Component::*)(bool)>; }},
      sizeof(T)};
// clang-format on
return kKind;
}

}  // namespace engine
