#pragma once
#include <benchmark/benchmark.h>

namespace hs::bench {

// Heap allocations through operator new per iteration of the timed loop, reported as a counter
// (libraries that call malloc directly, such as Bullet and Detour, are not counted).
class AllocationCounter {
 public:
  AllocationCounter();
  void Report(benchmark::State& state) const;

 private:
  long start_;
};

}  // namespace hs::bench
