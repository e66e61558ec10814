#pragma once
#include <string>

namespace hs {

// The back key works by double press: a first press arms the scene's back handler for a few
// seconds and only a second one acts. While a first press waits, the desktop says so: the
// hint names what the second press does. It reads the handlers' own state through the
// registry, so it shows exactly as long as the game waits.
class BackPressHint {
 public:
  // The hint to show now, or empty text when no first press is waiting.
  static std::string Current();
};

}  // namespace hs
