#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// The calls of operator new so far in this program.
std::size_t AllocationsSoFar();
// Every allocation from the heap so far, by any code of this process, libraries and their threads included:
// malloc, calloc, realloc and the aligned ones (which operator new calls too).
std::size_t HeapAllocationsSoFar();

// Reports per iteration, from its construction to the end of the benchmark, the calls of operator new
// ("allocations") and every allocation from the heap ("heap").
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

 private:
  benchmark::State& state_;
  std::size_t before_;
  std::size_t heapBefore_;
};

}  // namespace bench
