#include "bench/allocation_counter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations;
std::atomic<std::size_t> heapAllocations;

}  // namespace

// None of these is inlined, or the compiler takes malloc() and free() for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

// The C library's own allocator under the names that every library of the process calls, counted: glibc's
// allocator is still the one that hands out and takes back the memory.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) noexcept {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  *memory = memalign(alignment, size);
  return *memory || size == 0 ? 0 : ENOMEM;
}
}

namespace bench {

std::size_t AllocationsSoFar() {
  return allocations.load();
}

std::size_t HeapAllocationsSoFar() {
  return heapAllocations.load();
}

AllocationCounter::AllocationCounter(benchmark::State& state)
    : state_(state), before_(allocations), heapBefore_(heapAllocations) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(allocations - before_);
  state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
  const auto heap = static_cast<double>(heapAllocations - heapBefore_);
  state_.counters["heap"] = benchmark::Counter(heap, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
