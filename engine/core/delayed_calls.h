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
  // Without a call given, these two mean every call of the owner; then neither looks through the list.
  void Cancel(const Object& owner, const Callback<>& call = {});
  bool IsPending(const Object& owner, const Callback<>& call = {}) const;

  // Makes the calls that are due, earliest first. A repeating call that fell behind is made once.
  void RunDue();

 private:
  struct Entry {
    Handle<Object> owner;  // null once cancelled by itself or made
    Callback<> call;
    double dueTime = 0;
    double interval = 0;
    std::uint64_t sequence = 0;
  };

  // What is known of the calls of the object in one slot of the object table.
  struct Owner {
    std::uint32_t generation = 0;
    std::uint32_t pending = 0;
    std::uint64_t cancelledUpTo = 0;  // its calls added up to this sequence number are cancelled
  };

  const Owner* Find(const Object& owner) const;
  Owner* Find(const Object& owner) {
    return const_cast<Owner*>(static_cast<const DelayedCalls*>(this)->Find(owner));
  }
  bool Live(const Entry& entry) const;
  void Finish(Entry& entry);
  bool Matches(const Entry& entry, const Object& owner, const Callback<>& wanted) const {
    return entry.owner == &owner && Live(entry) && (!wanted || entry.call == wanted);
  }

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<Owner> owners_;  // by slot
  std::uint64_t lastSequence_ = 0;
  std::vector<std::size_t> due_;
};

}  // namespace engine
