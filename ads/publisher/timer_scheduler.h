#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace game {

// Timers in milliseconds of real time, run from the bridge's frame. Ticks are 64-bit, so a process may run
// for years. The queue is locked for each operation and free while an action runs, so an action may add or
// remove timers.
class TimerScheduler {
 public:
  using Action = std::function<void()>;

  // The first id is 1. An interval of 0 runs once. `nowMs` is the real time since start-up.
  std::uint32_t AddTimer(std::int64_t nowMs, std::int64_t startMs, std::int64_t intervalMs, Action action);
  void RemoveTimer(std::uint32_t id);
  // Runs every timer that is due at `nowMs`, earliest first.
  void Tick(std::int64_t nowMs);

  std::int64_t tick() const { return tick_; }
  std::size_t size() const;

 private:
  struct Timer {
    std::uint32_t id;
    std::int64_t intervalMs;
    std::int64_t due;
    Action action;
  };

  // The earliest due first; between equals, the one added first.
  static bool Later(const Timer& a, const Timer& b) { return a.due != b.due ? a.due > b.due : a.id > b.id; }

  mutable std::mutex lock_;
  std::vector<Timer> heap_;
  std::uint32_t nextTimerId_ = 0;
  std::int64_t tick_ = 0;
};

}  // namespace game
