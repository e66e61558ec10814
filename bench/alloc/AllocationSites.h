#pragma once
#include <cstdio>

namespace hs::bench {

// Counts every allocation through the global operator new while counting is on, and with a
// sampling period set keeps the call stack of every Nth one, to name where a frame allocates.
// Main thread only; nothing here allocates while counting.
class AllocationSites {
 public:
  static void Start(long samplePeriod);
  static long Stop();
  // The most frequent sampled stacks, most frequent first, with their share of the samples.
  static void PrintTop(std::FILE* out, int stacks);

  // Called by the replaced operator new.
  static void Note();
};

}  // namespace hs::bench
