#include "engine/core/delayed_calls.h"

#include <algorithm>
#include <tuple>

#include "engine/core/time.h"

namespace engine {

void DelayedCalls::Add(Object& owner, Callback<> call, double delay, double interval) {
  entries_.push_back({owner, std::move(call), time_.time() + delay, interval});
}

void DelayedCalls::Cancel(const Object& owner, const Callback<>& call) {
  for (Entry& entry : entries_) {
    if (entry.Matches(owner, call)) entry.owner = nullptr;
  }
}

bool DelayedCalls::IsPending(const Object& owner, const Callback<>& call) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.Matches(owner, call); });
}

void DelayedCalls::RunDue() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });

  due_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (Time::Reached(time_.time(), entries_[i].dueTime)) due_.push_back(i);
  }
  std::sort(due_.begin(), due_.end(), [this](std::size_t a, std::size_t b) {
    return std::tie(entries_[a].dueTime, a) < std::tie(entries_[b].dueTime, b);
  });

  for (const std::size_t index : due_) {
    Entry& entry = entries_[index];
    if (!entry.owner) continue;
    if (entry.interval > 0) {
      while (Time::Reached(time_.time(), entry.dueTime)) entry.dueTime += entry.interval;
    } else {
      entry.owner = nullptr;
    }
    const Callback<> call = entry.call;  // a copy, as the call may move the list
    call();
  }
}

}  // namespace engine
