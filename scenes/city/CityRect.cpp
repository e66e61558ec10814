#include "scenes/city/CityRect.h"

#include <algorithm>

namespace scenes {

std::vector<CityRect> CityRect::Minus(const CityRect& hole) const {
  if (!Overlaps(hole)) return {*this};
  const CityRect cut{std::max(x0, hole.x0), std::max(z0, hole.z0), std::min(x1, hole.x1), std::min(z1, hole.z1)};
  // Full-depth strips left and right of the cut, then the pieces below and above it.
  const CityRect pieces[] = {
      {x0, z0, cut.x0, z1},
      {cut.x1, z0, x1, z1},
      {cut.x0, z0, cut.x1, cut.z0},
      {cut.x0, cut.z1, cut.x1, z1},
  };
  std::vector<CityRect> out;
  for (const CityRect& p : pieces)
    if (!p.empty()) out.push_back(p);
  return out;
}

}  // namespace scenes
