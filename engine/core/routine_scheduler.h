#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;
class Time;

// Runs the routines of all components, in the order they were started. Game code goes through Component.
class RoutineScheduler {
 public:
  // With room for the routines of a busy scene, so that starting one rarely allocates.
  explicit RoutineScheduler(const Time& time) : time_(time) { entries_.reserve(kEntriesCapacity); }

  // Runs the first step before it returns.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle);

  void ResumeAfterUpdate();
  void ResumeAtEndOfFrame();

 private:
  // Entries are reached by index, since a step that starts a routine may move the list.
  struct Entry {
    std::uint64_t id = 0;
    Component* owner = nullptr;  // null once the routine has ended
    Routine routine;
    Wait::Kind waitsFor = Wait::Kind::NextFrame;
    bool stepping = false;
    bool awaited = false;
    std::uint64_t earliestFrame = 0;
    double wakeTime = 0;
  };

  static Routine::Frame Innermost(const Entry& entry);
  static bool SubjectGone(const Entry& entry);

  Entry* Find(std::uint64_t id);
  bool IsDue(std::size_t index);
  void Step(std::size_t index);
  void Suspend(Entry& entry, const Wait& wait);
  void End(Entry& entry);
  void ResumeWaitersOf(std::uint64_t id);

  static constexpr std::size_t kEntriesCapacity = 256;

  const Time& time_;
  std::vector<Entry> entries_;  // by rising id
  std::uint64_t lastId_ = 0;
  std::uint64_t lastEndedFrame_ = 0;
};

}  // namespace engine
