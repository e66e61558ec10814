#pragma once
#include <string>

namespace hs {

// Turns a fatal signal or a null handle's use while a scenario line runs into that line's error
// report and exit status 2, so a scenario never ends in a crash.
class CrashGuard {
 public:
  static void Install();
  // The "FILE:LINE" being run; empty outside a scenario, where signals keep their default.
  static void SetLocation(const std::string& location);
};

}  // namespace hs
