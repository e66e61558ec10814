#pragma once
#include "platform/math/Vector3.h"

namespace hs {

class Collider;

// One point of a collision, seen from the receiving side: the normal points from the other
// collider towards this one; separation is negative while they overlap.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0;
};

}  // namespace hs
