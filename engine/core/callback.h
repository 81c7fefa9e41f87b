#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

// Something to call later that, unlike std::function, can be compared: a target with one of its methods, or
// a function object, which equals only its own copies.
//
// The method form allocates nothing. A target that is a component is held by Handle: the call is skipped
// once the component is gone, and a template's callback calls the copy after Instantiate.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class T, class Base>
  requires std::derived_from<T, Base> Callback(T* target, void (Base::*method)(Args...)) {
    static_assert(sizeof method == sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
    if constexpr (std::derived_from<T, Object>) {
      object_ = target;
    } else {
      plainTarget_ = static_cast<Base*>(target);
    }
    call_ = &CallMethod<T, Base>;
  }

  template <class F>
  requires(!std::same_as<F, Callback> && std::invocable<F&, Args...>) Callback(F function)
      : function_(std::make_shared<std::function<void(Args...)>>(std::move(function))),
        call_([](const Callback& self, Args... args) { (*self.function_)(args...); }) {
#ifndef NDEBUG
    holdsAddressInCopiedTree_ = [](const std::function<void(Args...)>& held) {
      const F* closure = held.template target<F>();
      return closure && ObjectTable::HoldsAddressInCopiedTree(closure, sizeof(F));
    };
#endif
  }

  // A debug build stops when Instantiate copies a callback that still points into the template.
  Callback(const Callback& other)
      : object_(other.object_),
        plainTarget_(other.plainTarget_),
        method_(other.method_),
        function_(other.function_),
        call_(other.call_) {
#ifndef NDEBUG
    holdsAddressInCopiedTree_ = other.holdsAddressInCopiedTree_;
    CheckCopy();
#endif
  }
  Callback(Callback&&) = default;
  Callback& operator=(const Callback& other) {
    if (this != &other) *this = Callback(other);
    return *this;
  }
  Callback& operator=(Callback&&) = default;

  explicit operator bool() const {
    return call_ != nullptr;
  }

  // Does nothing when empty.
  void operator()(Args... args) const {
    if (call_) call_(*this, args...);
  }

  bool targetGone() const {
    return object_.assigned() && !object_;
  }

  bool operator==(const Callback& other) const {
    return object_ == other.object_ && plainTarget_ == other.plainTarget_ && method_ == other.method_ &&
           function_ == other.function_;
  }

 private:
  template <class T, class Base>
  static void CallMethod(const Callback& self, Args... args) {
    void (Base::*method)(Args...);
    std::memcpy(&method, self.method_.data(), sizeof method);
    if constexpr (std::derived_from<T, Object>) {
      if (Base* target = static_cast<T*>(self.object_.get())) (target->*method)(args...);
    } else {
      (static_cast<Base*>(self.plainTarget_)->*method)(args...);
    }
  }

#ifndef NDEBUG
  void CheckCopy() const {
    const bool lambdaHoldsOne =
        function_ && holdsAddressInCopiedTree_ && holdsAddressInCopiedTree_(*function_);
    if (lambdaHoldsOne || ObjectTable::HoldsAddressInCopiedTree(&plainTarget_, sizeof plainTarget_))
      ObjectTable::FailOnAddressInCopiedTree();
  }

  bool (*holdsAddressInCopiedTree_)(const std::function<void(Args...)>&) = nullptr;
#endif

  Handle<Object> object_;
  void* plainTarget_ = nullptr;
  std::array<std::byte, sizeof(void (Object::*)())> method_{};
  std::shared_ptr<std::function<void(Args...)>> function_;
  void (*call_)(const Callback&, Args...) = nullptr;
};

}  // namespace engine
