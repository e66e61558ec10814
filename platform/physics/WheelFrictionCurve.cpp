/*
 * Turns slip into a friction coefficient and its derivative, with a parabola up to the extremum
 * and a smoothstep from there to the asymptote. Evaluate and Slope must branch alike, because one
 * is the derivative of the other.
 */
#include "platform/physics/WheelFrictionCurve.h"

namespace hs {

float WheelFrictionCurve::Evaluate(float x) const {
  if (x <= extremumSlip) {
    // A zero extremumSlip puts the peak at x = 0 instead of dividing by zero.
    const float t = extremumSlip > 0 ? x / extremumSlip : 1.f;
    return stiffness * extremumValue * (2 * t - t * t);
  }
  if (x >= asymptoteSlip) return stiffness * asymptoteValue;
  // With Forward(), x = 0.6 gives s = 0.5 and 1 - 0.5 * 0.5 = 0.75.
  const float s = (x - extremumSlip) / (asymptoteSlip - extremumSlip);
  return stiffness * (extremumValue + (asymptoteValue - extremumValue) * (3 * s * s - 2 * s * s * s));
}

float WheelFrictionCurve::Slope(float x) const {
  if (x <= extremumSlip) {
    if (extremumSlip <= 0) return 0;
    return stiffness * extremumValue * (2 - 2 * x / extremumSlip) / extremumSlip;
  }
  if (x >= asymptoteSlip) return 0;
  const float span = asymptoteSlip - extremumSlip;
  const float s = (x - extremumSlip) / span;
  return stiffness * (asymptoteValue - extremumValue) * (6 * s - 6 * s * s) / span;
}

void WheelFrictionCurve::Describe(TypeBuilder<WheelFrictionCurve>& b) {
  b.Field("extremumSlip", &WheelFrictionCurve::extremumSlip);
  b.Field("extremumValue", &WheelFrictionCurve::extremumValue);
  b.Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
  b.Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
  b.Field("stiffness", &WheelFrictionCurve::stiffness);
}

}  // namespace hs
