#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace scenes {

// An axis-aligned rectangle on the ground plane: x from x0 to x1, z from z0 to z1 (metres).
struct CityRect {
  float x0 = 0, z0 = 0, x1 = 0, z1 = 0;

  float width() const { return x1 - x0; }
  float depth() const { return z1 - z0; }
  bool empty() const { return width() <= 0 || depth() <= 0; }
  hs::Vector3 center(float y = 0) const { return {(x0 + x1) / 2, y, (z0 + z1) / 2}; }
  // Boundary points count as inside.
  bool Contains(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
  bool ContainsRect(const CityRect& r) const { return r.x0 >= x0 && r.x1 <= x1 && r.z0 >= z0 && r.z1 <= z1; }
  // Shared area only: rectangles that merely touch do not overlap.
  bool Overlaps(const CityRect& r) const { return r.x0 < x1 && r.x1 > x0 && r.z0 < z1 && r.z1 > z0; }
  // Shrinks every side by d (grows with a negative d).
  CityRect Inset(float d) const { return {x0 + d, z0 + d, x1 - d, z1 - d}; }

  // The parts of this rectangle outside `hole`: at most four non-overlapping rectangles.
  std::vector<CityRect> Minus(const CityRect& hole) const;
};

}  // namespace scenes
