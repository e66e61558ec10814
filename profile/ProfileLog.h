#pragma once
#include <string>

#include "base/GameNamespace.h"

namespace hs::game {

// The profile's log lines for stored or cloud data that cannot be read. Such a text is treated
// as absent by its reader. A text is reported only the first time it is met, and a run reports
// at most kMaxReports texts (then one line saying so), so hostile or damaged data read over and
// over can neither flood the log nor grow the memory that remembers what was reported.
class ProfileLog {
 public:
  static constexpr int kMaxReports = 64;

  ProfileLog() = delete;

  // `what` names the kind of text ("profile text", "high score"), `reason` why it failed.
  static void Unreadable(const std::string& what, const std::string& text, const std::string& reason);
  // Forgets what was reported (for tests).
  static void Reset();
};

}  // namespace hs::game
