#pragma once
#include <string>

#include "base/GameNamespace.h"

namespace game {

// The profile's one log line for stored or cloud data that cannot be read. Such a text is
// treated as absent by its reader; the same text is reported only the first time it is met,
// however often it is read again.
class ProfileLog {
 public:
  ProfileLog() = delete;

  // `what` names the kind of text ("profile text", "high score"), `reason` why it failed.
  static void Unreadable(const std::string& what, const std::string& text, const std::string& reason);
};

}  // namespace game
