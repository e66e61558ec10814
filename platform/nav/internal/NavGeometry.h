#pragma once
// Private to hs_nav.
#include <vector>

#include "platform/math/Vector3.h"

namespace hs {

// World-space input of the navigation-mesh builder. Triangles are rasterised, but Recast sees
// surfaces, not solids (the ground inside a building would stay walkable) and lets the larger
// area id win where surfaces meet. So each source also gives a volume, its footprint's convex
// hull over its height: obstacle volumes clear everything inside them, and area volumes paint
// their area, later sources over earlier ones.
struct NavGeometry {
  struct Triangles {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> indices;
    std::vector<unsigned char> areas;  // Recast area per triangle
    std::vector<float> bounds;         // minX, minZ, maxX, maxZ per triangle
    int count() const { return static_cast<int>(areas.size()); }
  };
  struct Volume {
    std::vector<float> hull;  // x, y, z per corner, y unused
    float minY = 0, maxY = 0;
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    unsigned char area = 0;  // Recast area
  };

  Triangles walkable;
  Triangles obstacles;
  std::vector<Volume> areaVolumes;
  std::vector<Volume> obstacleVolumes;
  Vector3 min{1e30f, 1e30f, 1e30f};
  Vector3 max{-1e30f, -1e30f, -1e30f};

  // A walkable source (Recast area > 0) or an obstacle (area 0). Triangles steeper than the
  // slope limit are not walkable; either winding counts.
  void AddSource(const std::vector<Vector3>& vertices, const std::vector<int>& indices, unsigned char area,
                 float minWalkableNormalY);
  bool empty() const { return walkable.count() == 0 && obstacles.count() == 0; }
};

}  // namespace hs
