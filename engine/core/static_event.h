#pragma once

#include "engine/core/event.h"

namespace engine {

namespace detail {

// Every static event of the program, so that one launch never hears the subscribers of the one before.
class StaticEventList {
 public:
  virtual void ClearSubscribers() = 0;

  // Unsubscribes everyone from every static event; the engine calls it as it starts and as it ends.
  static void ClearAll() {
    for (StaticEventList* event = head(); event; event = event->next_) event->ClearSubscribers();
  }

 protected:
  StaticEventList() : next_(head()) { head() = this; }
  StaticEventList(const StaticEventList&) = delete;
  ~StaticEventList() = default;  // static events live as long as the program

 private:
  static StaticEventList*& head() {
    static StaticEventList* first = nullptr;
    return first;
  }

  StaticEventList* next_;
};

}  // namespace detail

// An event with static storage duration (a `static inline` member or a global). It is cleared when an
// engine starts and when it ends, so a relaunch in the same process starts with no subscribers and
// nobody keeps a hand-written list of events to clear.
template <class... Args>
class StaticEvent final : public Event<Args...>, private detail::StaticEventList {
 public:
  StaticEvent() = default;

 private:
  void ClearSubscribers() override { this->Clear(); }
};

}  // namespace engine
