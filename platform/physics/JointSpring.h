#pragma once
#include "platform/runtime/Registry.h"

namespace hs {

// The suspension: spring (N/m), damper (N·s/m) and the rest point in [0,1] of the travel
// (0 = fully extended, 1 = fully compressed).
struct JointSpring {
  static constexpr const char* kRecordName = "JointSpring";
  float spring = 35000.f;
  float damper = 4500.f;
  float targetPosition = 0.5f;

  static void Describe(TypeBuilder<JointSpring>& b);
};

}  // namespace hs
