#pragma once
#include "app/CommandTable.h"

namespace hs {

// seed, prefs, pref, and the set-up of the service stand-ins: cloud, net, ads, clock.
class SetupCommands {
 public:
  static void Register(CommandTable& table);
};

}  // namespace hs
