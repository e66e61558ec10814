#pragma once

#include "minimap/RoadGraph.h"

namespace hs::game::test {

// Two blocks by two: streets at 0, 100 and 200 on both axes, 12 m wide, one-way. Along x:
// z = 0 runs east, z = 100 and z = 200 west. Along z: x = 0 runs south, x = 100 and x = 200
// north.
inline RoadGraph GridGraph() {
  RoadGraph g;
  g.roadWidth = 12;
  g.laneOffset = 3;
  const float lines[] = {0, 100, 200};
  const int xSigns[] = {1, -1, -1}, zSigns[] = {-1, 1, 1};
  for (int i = 0; i < 3; ++i) g.streets.push_back({true, lines[i], 0, 200, xSigns[i]});
  for (int i = 0; i < 3; ++i) g.streets.push_back({false, lines[i], 0, 200, zSigns[i]});
  for (int xi = 0; xi < 3; ++xi)
    for (int zi = 0; zi < 3; ++zi) g.junctions.push_back({Vector3(lines[xi], 0, lines[zi]), zi, 3 + xi});
  return g;
}

}  // namespace hs::game::test
