#pragma once

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"

namespace hs::game {

// The four ways along a grid of streets, numbered 0 (+x), 1 (-x), 2 (+z), 3 (-z), as the route
// planners of the guide and the autoplay count them.
struct TravelDirection {
  static int SignOf(int direction) { return direction % 2 == 0 ? 1 : -1; }
  static bool AlongX(int direction) { return direction < 2; }
  static int Opposite(int direction) { return direction ^ 1; }
  static Vector3 UnitOf(int direction) {
    const float s = static_cast<float>(SignOf(direction));
    return AlongX(direction) ? Vector3(s, 0, 0) : Vector3(0, 0, s);
  }
};

}  // namespace hs::game
