#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

class Time;

// The delayed and repeating calls of all components, on scaled time. Game code goes through Component.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  // An interval of 0 calls once.
  void Add(Object& owner, Callback<> call, double delay, double interval);
  // Without a call given, these two mean every call of the owner.
  void Cancel(const Object& owner, const Callback<>& call = {});
  bool IsPending(const Object& owner, const Callback<>& call = {}) const;

  // Makes the calls that are due, earliest first. A repeating call that fell behind is made once.
  void RunDue();

 private:
  struct Entry {
    Handle<Object> owner;  // null once cancelled or made
    Callback<> call;
    double dueTime = 0;
    double interval = 0;

    bool Matches(const Object& object, const Callback<>& wanted) const {
      return owner == &object && (!wanted || call == wanted);
    }
  };

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<std::size_t> due_;
};

}  // namespace engine
