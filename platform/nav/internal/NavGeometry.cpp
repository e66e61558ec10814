/*
 * Collects world-space sources into the triangle lists and volumes the mesh builder reads.
 * AddSource routes a source by its area to the walkable or the obstacle side, stores its triangles
 * with a slope verdict and a footprint box, and adds a volume made from the convex hull of its
 * vertices. It also widens the overall bounds, from which the builder lays out its tiles.
 */
#include "platform/nav/internal/NavGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hs {
namespace {

constexpr unsigned char kNullArea = 0;

void AddTriangles(NavGeometry::Triangles& out, const std::vector<Vector3>& v, const std::vector<int>& idx,
                  unsigned char area, float minNormalY) {
  // Earlier sources share this array, so the new indices are shifted by the vertices already
  // there.
  const int base = static_cast<int>(out.vertices.size() / 3);
  for (const Vector3& p : v) out.vertices.insert(out.vertices.end(), {p.x, p.y, p.z});
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const Vector3& a = v[static_cast<size_t>(idx[t])];
    const Vector3& b = v[static_cast<size_t>(idx[t + 1])];
    const Vector3& c = v[static_cast<size_t>(idx[t + 2])];
    const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    for (size_t k = 0; k < 3; ++k) out.indices.push_back(base + idx[t + k]);
    // The absolute value makes the winding irrelevant. With a limit of 0.7, a normal with y = -0.9
    // keeps the area and one with y = 0.6 becomes unwalkable.
    out.areas.push_back(std::fabs(n.y) >= minNormalY ? area : kNullArea);
    out.bounds.insert(out.bounds.end(), {std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}),
                                         std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})});
  }
}

// Positive when o, a, b turn from +x towards +z: (0,0), (1,0), (0,1) give 1. Zero means the points
// lie on one line.
double Turn(const Vector3& o, const Vector3& a, const Vector3& b) {
  return static_cast<double>(a.x - o.x) * (b.z - o.z) - static_cast<double>(a.z - o.z) * (b.x - o.x);
}

// The convex hull of the points seen from above (monotone chain).
std::vector<Vector3> FootprintHull(std::vector<Vector3> p) {
  std::sort(p.begin(), p.end(),
            [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  if (p.size() < 3) return p;
  std::vector<Vector3> hull(2 * p.size());
  size_t k = 0;
  // First chain, from the smallest x to the largest. Popping on a turn of 0 also drops duplicates
  // and points in the middle of an edge.
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The way back; `lower` keeps the pops from eating into the first chain.
  for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Turn(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  // The second chain ends on the starting point again, so the last entry is cut. A unit square
  // gives five entries and keeps four.
  hull.resize(k - 1);
  return hull;
}

NavGeometry::Volume MakeVolume(const std::vector<Vector3>& v, unsigned char area) {
  NavGeometry::Volume vol;
  vol.area = area;
  vol.minY = vol.minX = vol.minZ = std::numeric_limits<float>::infinity();
  vol.maxY = vol.maxX = vol.maxZ = -std::numeric_limits<float>::infinity();
  // Heights come from the full vertex list, since the hull drops inner points such as the tip of a
  // pyramid.
  for (const Vector3& p : v) {
    vol.minY = std::min(vol.minY, p.y);
    vol.maxY = std::max(vol.maxY, p.y);
  }
  for (const Vector3& p : FootprintHull(v)) {
    vol.hull.insert(vol.hull.end(), {p.x, 0.f, p.z});
    vol.minX = std::min(vol.minX, p.x);
    vol.maxX = std::max(vol.maxX, p.x);
    vol.minZ = std::min(vol.minZ, p.z);
    vol.maxZ = std::max(vol.maxZ, p.z);
  }
  return vol;
}

}  // namespace

void NavGeometry::AddSource(const std::vector<Vector3>& v, const std::vector<int>& idx, unsigned char area,
                            float minWalkableNormalY) {
  if (v.empty() || idx.size() < 3) return;
  const bool walkableSource = area != kNullArea;
  AddTriangles(walkableSource ? walkable : obstacles, v, idx, area, minWalkableNormalY);
  NavGeometry::Volume volume = MakeVolume(v, area);
  // Nine floats are three corners. An upright flat wall has a line as its footprint, two corners
  // at most, and so adds triangles but no volume.
  if (volume.hull.size() >= 9) (walkableSource ? areaVolumes : obstacleVolumes).push_back(std::move(volume));
  // Obstacles widen the bounds too, so the tile grid also spans them.
  for (const Vector3& p : v) {
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
}

}  // namespace hs
