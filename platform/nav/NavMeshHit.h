#pragma once
#include "platform/math/Vector3.h"

namespace hs {

// The result of a navigation-mesh query. normal is always zero; mask holds the area bit of the
// polygon found.
struct NavMeshHit {
  Vector3 position;
  Vector3 normal;
  float distance = 0;
  int mask = 0;
  bool hit = false;
};

}  // namespace hs
