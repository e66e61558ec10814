#pragma once

namespace hs {

// The process's memory as the operating system counts it.
class ProcessMemory {
 public:
  // Resident set size in MiB; 0 when it cannot be read.
  static double ResidentMiB();
};

}  // namespace hs
