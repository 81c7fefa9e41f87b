#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

// What a suspended routine waits for.
struct Wait {
  enum class Kind : std::uint8_t { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, OtherRoutine };

  Kind kind = Kind::NextFrame;
  double seconds = 0;
  bool (*condition)(void*) = nullptr;
  void* conditionState = nullptr;
  std::uint64_t routineId = 0;
};

// Work that spans frames: the return type of a coroutine. Calling the function only prepares the work; it
// runs when given to Component::StartCoroutine or awaited by another routine. So a Routine can be passed on
// as "what to do afterwards", and a default-made one stands for "nothing".
//
// Write routines as member functions and take arguments by value: references and lambda captures do not
// outlive the call. Never write a lambda that owns something (a captured string, say) inside a co_await
// expression: g++ 12 destroys it twice. Give it a name first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;

    // A routine that is a method of a component ends with that component, whoever runs it.
    template <class Self, class... Args>
    explicit promise_type(Self&& self, Args&&...) {
      // Twice, because g++ 12 deduces a reference to a reference for the object argument.
      using Plain = std::remove_cvref_t<std::remove_cvref_t<Self>>;
      if constexpr (std::derived_from<Plain, Object>) subject = &self;
    }

    // Frames are recycled, so that starting a routine allocates nothing in steady play.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    Handle<const Object> subject;
    Wait wait;
    Frame inner;  // the routine this one is awaiting, which its frame owns
    std::exception_ptr exception;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(frame_); }

  // co_await SomeRoutine() runs it as a part of the awaiting routine.
  bool await_ready() const { return !frame_; }
  void await_suspend(Frame outer) const { outer.promise().inner = frame_; }
  void await_resume() const {}

 private:
  friend class RoutineScheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Names a started routine. Awaiting it waits until that routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool running() const;
  // Does nothing when the routine has ended. A routine that stops itself runs on to its next co_await.
  void Stop() const;

  bool await_ready() const { return !running(); }
  void await_suspend(Routine::Frame frame) const {
    frame.promise().wait = {.kind = Wait::Kind::OtherRoutine, .routineId = id_};
  }
  void await_resume() const {}

 private:
  friend class RoutineScheduler;

  explicit RoutineHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

namespace detail {
struct WaitAwaiter : std::suspend_always {
  explicit WaitAwaiter(Wait what) : wait(what) {}
  void await_suspend(Routine::Frame frame) const { frame.promise().wait = wait; }
  Wait wait;
};
}  // namespace detail

[[nodiscard]] inline detail::WaitAwaiter NextFrame() {
  return detail::WaitAwaiter({.kind = Wait::Kind::NextFrame});
}

// The end of this frame; from there, the end of the next.
[[nodiscard]] inline detail::WaitAwaiter WaitForEndOfFrame() {
  return detail::WaitAwaiter({.kind = Wait::Kind::EndOfFrame});
}

// Resumes on the first later frame whose scaled time reaches the moment.
[[nodiscard]] inline detail::WaitAwaiter WaitForSeconds(double seconds) {
  return detail::WaitAwaiter({.kind = Wait::Kind::ScaledTime, .seconds = seconds});
}

[[nodiscard]] inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return detail::WaitAwaiter({.kind = Wait::Kind::RealTime, .seconds = seconds});
}

// Goes straight on when the condition holds; otherwise asks it once a frame.
template <std::predicate Condition>
class [[nodiscard]] WaitUntil {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference; see the note on Routine");

 public:
  explicit WaitUntil(Condition condition) : condition_(std::move(condition)) {}

  bool await_ready() { return condition_(); }
  void await_suspend(Routine::Frame frame) {
    frame.promise().wait = {.kind = Wait::Kind::Condition, .condition = &Ask, .conditionState = &condition_};
  }
  void await_resume() const {}

 private:
  static bool Ask(void* condition) { return (*static_cast<Condition*>(condition))(); }

  Condition condition_;
};

}  // namespace engine
