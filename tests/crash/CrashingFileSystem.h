#pragma once

namespace crash {

// A file layer under SQLite that counts every write, truncate and sync of every file the
// process opens and kills the process (SIGKILL, as a power cut or a killed app) just before the
// operation numbered `killAt` (from 1). 0 only counts.
class CrashingFileSystem {
 public:
  static void Install(int killAt);
  static int operations();
};

}  // namespace crash
