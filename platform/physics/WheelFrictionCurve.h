#pragma once
#include "platform/runtime/Registry.h"

namespace hs {

// Friction coefficient against slip: rises from (0,0) to the extremum with a zero tangent there,
// then eases to the asymptote (zero tangent again) and stays flat. stiffness scales both values.
struct WheelFrictionCurve {
  static constexpr const char* kRecordName = "WheelFrictionCurve";
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;

  static WheelFrictionCurve Forward() { return {}; }
  static WheelFrictionCurve Sideways() { return {0.2f, 1.f, 0.5f, 0.75f, 1.f}; }

  // Coefficient at slip magnitude x ≥ 0, stiffness included.
  float Evaluate(float x) const;
  // d Evaluate / dx, stiffness included.
  float Slope(float x) const;

  static void Describe(TypeBuilder<WheelFrictionCurve>& b);
};

}  // namespace hs
