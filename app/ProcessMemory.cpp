#include "app/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace hs {

double ProcessMemory::ResidentMiB() {
  // statm holds sizes in pages: total, then resident.
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace hs
