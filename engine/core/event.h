#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// A multicast event (the Observer pattern). Subscribing appends, unsubscribing removes the last equal
// subscription, and a raise calls the subscribers as they stood when it began. Raising allocates nothing.
template <class... Args>
class Event {
 public:
  // What Subscribe answers; keep it to unsubscribe a lambda.
  using Token = Callback<Args...>;

  Event() = default;
  Event(const Event& other) {
    for (const Entry& entry : other.entries_) {
      if (entry.live()) entries_.push_back(entry);
    }
  }
  Event& operator=(const Event&) = delete;

  Token Subscribe(Token callback) {
    Sweep();
    entries_.push_back({callback});
    return callback;
  }

  template <class T, class Method>
  void Subscribe(T* target, Method method) {
    Subscribe(Token(target, method));
  }

  void Unsubscribe(const Token& callback) {
    const auto last = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) {
      return entry.live() && entry.callback == callback;
    });
    if (last != entries_.rend()) last->removedAfterRaise = raisesBegun_;
    Sweep();
  }

  template <class T, class Method>
  void Unsubscribe(T* target, Method method) {
    Unsubscribe(Token(target, method));
  }

  // Room for so many subscriptions, for an event whose listeners come and go in play.
  void Reserve(std::size_t count) { entries_.reserve(count); }

  // Unsubscribes everyone.
  void Clear() {
    for (Entry& entry : entries_) entry.removedAfterRaise = std::min(entry.removedAfterRaise, raisesBegun_);
    Sweep();
  }

  void Raise(Args... args) {
    const RaiseScope scope(*this);
    const std::uint64_t raise = ++raisesBegun_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (entries_[i].removedAfterRaise < raise) continue;
      const Token callback = entries_[i].callback;  // a copy, as the call may move the list
      callback(args...);
    }
  }

  bool empty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.live(); });
  }

 private:
  static constexpr std::uint64_t kNever = UINT64_MAX;

  // In place of copying the list for each raise, a removed entry stays until no raise is under way and
  // remembers which raises began before its removal.
  struct Entry {
    Token callback;
    std::uint64_t removedAfterRaise = kNever;

    bool live() const { return removedAfterRaise == kNever && !callback.targetGone(); }
  };

  struct RaiseScope {
    explicit RaiseScope(Event& raised) : event(raised) { ++event.raisesUnderWay_; }
    ~RaiseScope() { --event.raisesUnderWay_; }
    Event& event;
  };

  void Sweep() {
    if (raisesUnderWay_ == 0) std::erase_if(entries_, [](const Entry& entry) { return !entry.live(); });
  }

  std::vector<Entry> entries_;
  std::uint64_t raisesBegun_ = 0;
  int raisesUnderWay_ = 0;
};

}  // namespace engine
