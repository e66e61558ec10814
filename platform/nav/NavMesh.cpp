/*
 * Fronts the shared navigation world from NavWorld::Get() with static calls, so settings, area
 * costs and meshes set through one call are seen by the later ones. The two queries first ask the
 * world whether it is ready, build a Detour filter from the area mask, then snap world points onto
 * polygons. They report failure by returning false.
 */
#include "platform/nav/NavMesh.h"

#include <array>

#include <DetourCommon.h>

#include "platform/nav/internal/NavWorld.h"

namespace hs {
namespace {

// The position in this table is the area number, and bit 1 << number stands for it in masks:
// "Road" is area 3, mask 8. Reordering the names would change both.
const std::array<const char*, 7> kAreaNames = {"Walkable", "Not Walkable", "Jump", "Road", "Footpath", "Park", "Grass"};

bool ValidArea(int area) { return area >= 0 && area < NavMesh::kAreaCount; }

void ToFloats(const Vector3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

}  // namespace

int NavMesh::GetAreaFromName(const std::string& name) {
  for (size_t i = 0; i < kAreaNames.size(); ++i)
    if (name == kAreaNames[i]) return static_cast<int>(i);
  return -1;
}

std::string NavMesh::GetAreaName(int area) {
  // Bounded by the name table itself, so an area number without a name never indexes past its end.
  return area >= 0 && area < static_cast<int>(kAreaNames.size()) ? kAreaNames[static_cast<size_t>(area)] : "";
}

void NavMesh::SetAreaCost(int area, float cost) { NavWorld::Get().SetAreaCost(area, cost); }

float NavMesh::GetAreaCost(int area) { return ValidArea(area) ? NavWorld::Get().areaCost(area) : 0.f; }

// Refers to the shared settings, so a reference kept by the caller shows later SetBuildSettings
// calls.
const NavMeshBuildSettings& NavMesh::buildSettings() { return NavWorld::Get().settings; }

void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) { NavWorld::Get().settings = settings; }

void NavMesh::SetCacheDirectory(const std::string& directory) { NavWorld::Get().cacheDirectory = directory; }

const std::string& NavMesh::cacheDirectory() { return NavWorld::Get().cacheDirectory; }

void NavMesh::AddBuiltInMesh(const unsigned char* data, size_t size) {
  NavWorld::Get().builtInMeshes.push_back({data, size});
}

void NavMesh::ClearBuiltInMeshes() { NavWorld::Get().builtInMeshes.clear(); }

bool NavMesh::Build() { return NavWorld::Get().Build(); }

void NavMesh::Clear() { NavWorld::Get().Clear(); }

bool NavMesh::isBuilt() { return NavWorld::Get().built(); }

// On failure hit is left untouched, so its fields mean something only after a true return.
bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
  NavWorld& world = NavWorld::Get();
  if (!world.Ready() || maxDistance < 0) return false;
  const dtQueryFilter filter = world.MakeFilter(areaMask);
  float p[3], nearest[3];
  ToFloats(source, p);
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  // Detour reports success with a null reference when nothing lies in the box.
  if (dtStatusFailed(world.query()->findNearestPoly(p, extents, &filter, &ref, nearest)) || !ref) return false;
  const Vector3 found(nearest[0], nearest[1], nearest[2]);
  const float distance = Vector3::Distance(source, found);
  // The search volume is a box, whose corners reach further than maxDistance. With maxDistance 2,
  // a point offset by (2, 2, 0) is about 2.83 away and is rejected here.
  if (distance > maxDistance) return false;
  unsigned char area = 0;
  world.query()->getAttachedNavMesh()->getPolyArea(ref, &area);
  hit.position = found;
  hit.normal = Vector3::zero;
  hit.distance = distance;
  hit.mask = 1 << area;
  hit.hit = true;
  return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
  // Reset before any early return, so a reused path never keeps corners from an earlier query.
  path.corners.clear();
  path.status = NavMeshPathStatus::PathInvalid;
  NavWorld& world = NavWorld::Get();
  if (!world.Ready()) return false;
  dtNavMeshQuery* query = world.query();
  const dtQueryFilter filter = world.MakeFilter(areaMask);
  // Half sizes of the search box: endpoints are looked up within 2 units sideways but 4 up and
  // down.
  const float extents[3] = {2.f, 4.f, 2.f};
  float a[3], b[3], start[3], end[3];
  ToFloats(from, a);
  ToFloats(to, b);
  dtPolyRef startRef = 0, endRef = 0;
  query->findNearestPoly(a, extents, &filter, &startRef, start);
  query->findNearestPoly(b, extents, &filter, &endRef, end);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[NavWorld::kMaxPath];
  int count = 0;
  const dtStatus status = query->findPath(startRef, endRef, start, end, &filter, polys, &count, NavWorld::kMaxPath);
  if (dtStatusFailed(status) || count == 0) return false;
  // When the corridor stops short of the goal polygon, the end point is pulled onto its last
  // polygon, so that the corners finish inside the corridor.
  if (polys[count - 1] != endRef) query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
  float points[NavWorld::kMaxPath * 3];
  int corners = 0;
  query->findStraightPath(start, end, polys, count, points, nullptr, nullptr, &corners, NavWorld::kMaxPath);
  for (int i = 0; i < corners; ++i) path.corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
  // A partial result still returns true; callers that need to reach the goal must check the
  // status.
  path.status =
      dtStatusDetail(status, DT_PARTIAL_RESULT) ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

}  // namespace hs
