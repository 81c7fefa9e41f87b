/*
 * Holds the delayed calls of all owners in one list, with a record per owner, found by the slot of
 * its id, that counts its pending calls. Cancelling only marks calls as dead; RunDue first erases
 * those and then runs what is due, earliest first. Sequence numbers rise with each Add, so a
 * single mark can cancel everything an owner has added so far.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>
#include <tuple>

#include "engine/core/time.h"

namespace engine {

void DelayedCalls::Add(Object& owner, Callback<> call, double delay, double interval) {
  const ObjectId id = owner.id();
  if (owners_.size() <= id.slot) owners_.resize(id.slot + 1);
  Owner& record = owners_[id.slot];
  if (record.generation != id.generation) record = {.generation = id.generation};  // a new tenant of the slot
  ++record.pending;
  entries_.push_back({owner, std::move(call), time_.time() + delay, interval, ++lastSequence_});
}

void DelayedCalls::Cancel(const Object& owner, const Callback<>& call) {
  Owner* record = Find(owner);
  if (!record || record->pending == 0) return;
  if (!call) {
    // If the owner's calls are 4 and 7 and the last sequence is 9, a mark of 9 ends both without a
    // scan, while its next call gets at least 10 and lives.
    record->cancelledUpTo = lastSequence_;
    record->pending = 0;
    return;
  }
  for (Entry& entry : entries_) {
    if (Matches(entry, owner, call)) Finish(entry);
  }
}

bool DelayedCalls::IsPending(const Object& owner, const Callback<>& call) const {
  const Owner* record = Find(owner);
  if (!record || record->pending == 0) return false;
  return !call || std::any_of(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return Matches(entry, owner, call); });
}

void DelayedCalls::RunDue() {
  std::erase_if(entries_, [this](const Entry& entry) { return !Live(entry); });

  due_.clear();
  // Indices stay good when a call adds entries and the list moves. Calls added during the run are
  // not in due_ and wait for the next RunDue, even with no delay.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (Time::Reached(time_.time(), entries_[i].dueTime)) due_.push_back(i);
  }
  std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
    return std::tie(entries_[a].dueTime, a) < std::tie(entries_[b].dueTime, b);
  });

  for (const std::size_t index : due_) {
    Entry& entry = entries_[index];
    // A call made earlier in this loop may have cancelled this one or destroyed its owner.
    if (!Live(entry)) continue;
    // Settled before the call, so that the call can cancel its own repetition. Missed turns are
    // dropped: due at 1.0 every 0.5 seconds and reached at 2.2, it runs once and is next due at
    // 2.5.
    if (entry.interval > 0) {
      while (Time::Reached(time_.time(), entry.dueTime)) entry.dueTime += entry.interval;
    } else {
      Finish(entry);
    }
    const Callback<> call = entry.call;  // a copy, as the call may move the list
    call();
  }
}

const DelayedCalls::Owner* DelayedCalls::Find(const Object& owner) const {
  const ObjectId id = owner.id();
  if (id.slot >= owners_.size() || owners_[id.slot].generation != id.generation) return nullptr;
  return &owners_[id.slot];
}

bool DelayedCalls::Live(const Entry& entry) const {
  const Object* owner = entry.owner.get();
  return owner && entry.sequence > Find(*owner)->cancelledUpTo;
}

void DelayedCalls::Finish(Entry& entry) {
  // The count goes down first, as Find needs the owner that the next line clears. Without an owner
  // the entry is no longer Live, and the next RunDue erases it.
  --Find(*entry.owner)->pending;
  entry.owner = nullptr;
}

}  // namespace engine
