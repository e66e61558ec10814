#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The shape of a mission failure: why, and which of the three failures it was. The failure
// events themselves pass these four values as separate arguments.
struct CustomEventArgs {
  static constexpr const char* kRecordName = "CustomEventArgs";

  std::string reason;
  bool offRoadStatus = false;
  bool policeCaughtStatus = false;
  bool timiLimitStatus = false;

  static void Describe(TypeBuilder<CustomEventArgs>& b);
};

}  // namespace hs::game
