#pragma once
#include "platform/math/Vector3.h"

namespace hs {

class Collider;

// A wheel's ground contact. forwardSlip < 0 while the wheel drives, > 0 while it brakes;
// sidewaysSlip is the slip angle in radians; force is the suspension load in newtons.
struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  Collider* collider = nullptr;
  float force = 0;
  float forwardSlip = 0;
  float sidewaysSlip = 0;
};

}  // namespace hs
