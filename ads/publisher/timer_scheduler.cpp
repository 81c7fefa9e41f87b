/*
 * Keeps timers in a heap with the earliest due in front. Tick takes due timers off one at a time,
 * requeues the repeating ones, and runs each action outside the lock.
 */
#include "ads/publisher/timer_scheduler.h"

#include <algorithm>

namespace game {

std::uint32_t TimerScheduler::AddTimer(std::int64_t nowMs, std::int64_t startMs, std::int64_t intervalMs,
                                       Action action) {
  const std::scoped_lock guard(lock_);
  const std::uint32_t id = ++nextTimerId_;
  // The extra millisecond keeps a zero-delay timer, added by an action with the current nowMs, out
  // of the running Tick, which could otherwise loop forever.
  heap_.push_back({id, intervalMs, startMs + nowMs + 1, std::move(action)});
  std::push_heap(heap_.begin(), heap_.end(), Later);
  return id;
}

void TimerScheduler::RemoveTimer(std::uint32_t id) {
  const std::scoped_lock guard(lock_);
  const auto found =
      std::find_if(heap_.begin(), heap_.end(), [&](const Timer& timer) { return timer.id == id; });
  if (found == heap_.end()) return;
  heap_.erase(found);
  // Erasing from the middle breaks the heap order, so it is rebuilt whole.
  std::make_heap(heap_.begin(), heap_.end(), Later);
}

void TimerScheduler::Tick(std::int64_t nowMs) {
  for (;;) {
    Action action;
    {
      const std::scoped_lock guard(lock_);
      tick_ = nowMs;
      if (heap_.empty() || heap_.front().due > tick_) return;
      std::pop_heap(heap_.begin(), heap_.end(), Later);
      Timer timer = std::move(heap_.back());
      heap_.pop_back();
      if (timer.intervalMs > 0) {
        action = timer.action;
        // Counting from the old due time avoids drift and makes up missed runs: due 1001 with
        // interval 1000, Tick(3500) runs it three times and leaves 4001.
        timer.due += timer.intervalMs;
        // Requeued before the action runs, so a repeating timer can remove itself by id.
        heap_.push_back(std::move(timer));
        std::push_heap(heap_.begin(), heap_.end(), Later);
      } else {
        action = std::move(timer.action);
      }
    }
    action();
  }
}

std::size_t TimerScheduler::size() const {
  const std::scoped_lock guard(lock_);
  return heap_.size();
}

}  // namespace game
