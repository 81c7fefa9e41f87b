/*
 * Takes the memory of coroutine frames from one shared resource, and has the scheduler service
 * answer for a handle.
 */
#include "engine/core/routine.h"

#include <memory_resource>

#include "engine/core/routine_scheduler.h"
#include "engine/core/service.h"

namespace engine {
namespace {

std::pmr::memory_resource& FrameMemory() {
#ifdef __SANITIZE_ADDRESS__
  return *std::pmr::new_delete_resource();  // recycling would hide the use of a dead frame
#else
  // This pool takes no lock, so frames must be made and destroyed on one thread.
  static std::pmr::unsynchronized_pool_resource pool;
  return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  return FrameMemory().allocate(size);
}

// The size must be the one that was allocated, as the pool finds the block's place by it.
void Routine::promise_type::operator delete(void* frame, std::size_t size) {
  FrameMemory().deallocate(frame, size);
}

bool RoutineHandle::running() const {
  return Service<RoutineScheduler>().IsRunning(*this);
}

void RoutineHandle::Stop() const {
  Service<RoutineScheduler>().Stop(*this);
}

}  // namespace engine
