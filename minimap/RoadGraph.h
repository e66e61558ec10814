#pragma once

#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"

namespace hs::game {

// The streets as a one-way road network, for planning the way the player is shown: straight
// streets along x or z, each open in one direction, crossing at junctions. One unit is a metre.
struct RoadGraph {
  struct Street {
    bool alongX = true;      // runs along x (at z = `at`) or along z (at x = `at`)
    float at = 0;            // the centre line's position across the axis
    float from = 0, to = 0;  // extent along the axis, from < to
    int sign = 1;            // lawful direction along the axis: +1 or -1
  };
  struct Junction {
    Vector3 position;
    int xStreet = -1, zStreet = -1;  // the streets through it along x and along z
  };

  std::vector<Street> streets;
  std::vector<Junction> junctions;
  float roadWidth = 12;
  // From the centre line to the middle of the lane to the right of the travel direction.
  float laneOffset = 3;
};

}  // namespace hs::game
