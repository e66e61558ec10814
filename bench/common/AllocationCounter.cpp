#include "bench/common/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Replaces the global operator new/delete with counting malloc/free wrappers, so that every benchmark
// linking this file can show its steady state allocates nothing.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace hs::bench {

AllocationCounter::AllocationCounter() : start_(g_allocations.load()) {}

void AllocationCounter::Report(benchmark::State& state) const {
  state.counters["allocs/iter"] =
      static_cast<double>(g_allocations.load() - start_) / static_cast<double>(state.iterations());
}

}  // namespace hs::bench
