/*
 * Keeps each started routine as an entry and resumes it when its wait is over. Start runs the
 * first step at once; later steps come from ResumeAfterUpdate, from ResumeAtEndOfFrame, or from
 * the end of a routine that was waited for. Step resumes the innermost awaited frame, and Suspend
 * notes what it waits for. An ended entry only loses its owner and stays in place until the next
 * ResumeAfterUpdate, so indexes in use hold while routines start and stop others.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine) return {};
  // Ids start at 1, so a default handle, with id 0, finds nothing.
  const RoutineHandle handle(++lastId_);
  entries_.push_back({.id = handle.id_, .owner = &owner, .routine = std::move(routine)});
  // Listed before the first step, since the routine may end in it and End looks for the id here.
  owner.routineIds_.push_back(handle.id_);
  Step(entries_.size() - 1);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* entry = Find(handle.id_)) End(*entry);
}

// Newest first. Each End takes its id off the owner's list.
void RoutineScheduler::StopAll(Component& owner) {
  while (!owner.routineIds_.empty()) End(*Find(owner.routineIds_.back()));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  return Find(handle.id_) != nullptr;
}

void RoutineScheduler::ResumeAfterUpdate() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
  // Routines started in this loop lie beyond count; Start has already given them their first step.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    if (IsDue(i)) Step(i);
  }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  // Set before any step: a wait begun in frame 7's update is due at the end of 7, one begun in
  // this loop at the end of 8.
  lastEndedFrame_ = time_.frameCount();
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    const Entry& entry = entries_[i];
    if (entry.owner && entry.waitsFor == Wait::Kind::EndOfFrame && entry.earliestFrame <= lastEndedFrame_)
      Step(i);
  }
}

Routine::Frame RoutineScheduler::Innermost(const Entry& entry) {
  Routine::Frame frame = entry.routine.frame_;
  while (frame.promise().inner) frame = frame.promise().inner;
  return frame;
}

bool RoutineScheduler::SubjectGone(const Entry& entry) {
  for (Routine::Frame frame = entry.routine.frame_; frame; frame = frame.promise().inner) {
    const Handle<const Object>& subject = frame.promise().subject;
    if (subject.assigned() && !subject) return true;
  }
  return false;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
  const auto found =
      std::lower_bound(entries_.begin(), entries_.end(), id,
                       [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
  return found != entries_.end() && found->id == id && found->owner ? &*found : nullptr;
}

bool RoutineScheduler::IsDue(std::size_t index) {
  const Entry& entry = entries_[index];
  if (!entry.owner || time_.frameCount() < entry.earliestFrame) return false;
  switch (entry.waitsFor) {
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::ScaledTime:
      return Time::Reached(time_.time(), entry.wakeTime);
    case Wait::Kind::RealTime:
      return Time::Reached(time_.unscaledTime(), entry.wakeTime);
    case Wait::Kind::Condition: {
      const Wait& wait = Innermost(entry).promise().wait;
      // The subject is tested first, as the condition may read the dead object.
      return SubjectGone(entry) || wait.condition(wait.conditionState);  // Step ends the orphan
    }
    case Wait::Kind::OtherRoutine:
      return !Find(Innermost(entry).promise().wait.routineId);
  }
  return false;
}

// Runs a routine up to its next real wait, entering and leaving the routines it awaits on the way.
void RoutineScheduler::Step(std::size_t index) {
  while (entries_[index].owner && !SubjectGone(entries_[index])) {
    Routine::Frame frame = entries_[index].routine.frame_;
    while (frame.promise().inner && !frame.promise().inner.done()) frame = frame.promise().inner;
    // Cleared before the resume, in which this frame may destroy the finished routine it awaited.
    frame.promise().inner = nullptr;

    entries_[index].stepping = true;
    frame.resume();
    // Looked up again, since the resumed code may have started routines and moved entries_.
    Entry& entry = entries_[index];
    entry.stepping = false;

    if (const std::exception_ptr exception = frame.promise().exception) {
      End(entry);
      std::rethrow_exception(exception);
    }
    if (entry.routine.frame_.done()) break;
    // Otherwise the loop goes on: the routine was stopped, an inner one has finished and its
    // awaiter continues, or a newly awaited one is to be entered.
    if (entry.owner && !frame.done() && !frame.promise().inner) return Suspend(entry, frame.promise().wait);
  }
  End(entries_[index]);
  // Lets waiters go on in this same frame; those of a routine stopped while it was suspended
  // follow through IsDue.
  if (entries_[index].awaited) ResumeWaitersOf(entries_[index].id);
}

void RoutineScheduler::Suspend(Entry& entry, const Wait& wait) {
  entry.waitsFor = wait.kind;
  entry.earliestFrame = (wait.kind == Wait::Kind::EndOfFrame ? lastEndedFrame_ : time_.frameCount()) + 1;
  entry.wakeTime = (wait.kind == Wait::Kind::RealTime ? time_.unscaledTime() : time_.time()) + wait.seconds;
  // Find has a result here, because a handle suspends its awaiter only while its routine runs.
  if (wait.kind == Wait::Kind::OtherRoutine) Find(wait.routineId)->awaited = true;
}

void RoutineScheduler::End(Entry& entry) {
  if (Component* owner = std::exchange(entry.owner, nullptr)) {
    std::vector<std::uint64_t>& ids = owner->routineIds_;
    ids.erase(std::find(ids.rbegin(), ids.rend(), entry.id).base() - 1);  // mostly the last
  }
  // A frame cannot go while it runs: Step comes back here when it has suspended.
  if (!entry.stepping) entry.routine = {};
}

void RoutineScheduler::ResumeWaitersOf(std::uint64_t id) {
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    const Entry& entry = entries_[i];
    // A stepping entry still shows its previous wait, so it is passed over.
    if (entry.owner && !entry.stepping && entry.waitsFor == Wait::Kind::OtherRoutine &&
        Innermost(entry).promise().wait.routineId == id) {
      Step(i);
    }
  }
}

}  // namespace engine
