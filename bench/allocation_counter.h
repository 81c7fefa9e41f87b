#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// The calls of operator new so far in this program.
std::size_t AllocationsSoFar();

// Reports the calls of operator new per iteration, from its construction to the end of the benchmark.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

 private:
  benchmark::State& state_;
  std::size_t before_;
};

}  // namespace bench
