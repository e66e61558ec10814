/*
 * Gathers triangles from the registered sources into one Detour navigation mesh and steps the
 * crowd of agents on it. Build gets the mesh through MakeMesh, sets up a query object over it and
 * ends in ResetCrowd, which places the agents again. Ready starts that chain on demand, and Update
 * goes through Ready before it moves the crowd. Area costs live here and are copied into each
 * filter, so they outlast a crowd that is replaced.
 */
#include "platform/nav/internal/NavWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/internal/NavMeshCache.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

// Large enough for a car; the crowd's placement and neighbour searches scale with it.
constexpr float kMaxAgentRadius = 2.5f;

// The Y component of a unit normal on ground at the slope limit: flat ground gives 1, 45 degrees
// about 0.707. Steeper ground gives a smaller value, so the result is a lower bound.
float MinWalkableNormalY(float maxSlopeDegrees) { return std::cos(maxSlopeDegrees * 3.14159265f / 180.f); }

}  // namespace

NavWorld& NavWorld::Get() {
  // Never destroyed: components may outlive static destruction order at exit.
  static NavWorld* world = new NavWorld();
  return *world;
}

NavWorld::NavWorld() { costs_.fill(1.f); }

void NavWorld::AddSource(NavMeshSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) return;
  sources_.push_back(source);
  // Matters only while there is no mesh: Ready then builds at its next call. An existing mesh
  // stays as it is until Build or Clear is called.
  sourcesPending_ = true;
}

void NavWorld::RemoveSource(NavMeshSource* source) { std::erase(sources_, source); }

bool NavWorld::Build() {
  // Dropped before the attempt, so a failed build is not repeated by Ready on each Update; a new
  // source or Clear raises it again.
  sourcesPending_ = false;
  if (sources_.empty()) {
    Log::Error("NavMesh: no active NavMeshSource to build from");
    Clear();
    return false;
  }
  NavGeometry geometry;
  const float minNormalY = MinWalkableNormalY(settings.maxSlope);
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  for (NavMeshSource* s : sources_) {
    vertices.clear();
    indices.clear();
    s->CollectTriangles(vertices, indices);
    // An area outside the range is moved to its nearest end, which also keeps the cast below from
    // wrapping.
    const int area = std::clamp(s->area(), 0, NavMesh::kAreaCount - 1);
    // Recast areas are ours plus one: its area 0 means "not walkable".
    const unsigned char recastArea = area == NavMesh::kNotWalkable ? 0 : static_cast<unsigned char>(area + 1);
    geometry.AddSource(vertices, indices, recastArea, minNormalY);
  }
  // Agents are unplaced while the old crowd still exists, and the crowd and query go before mesh_
  // is replaced because both hold plain pointers to it.
  for (NavMeshAgent* a : agents_) a->Unplace();
  crowd_.reset();
  query_.reset();
  mesh_ = MakeMesh(geometry);
  if (!mesh_) return false;
  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
    Log::Error("NavMesh: Detour could not set up its query object");
    mesh_.reset();
    query_.reset();
    return false;
  }
  // Leaves headroom over the registered agents without shrinking: with a capacity of 256, 100
  // agents keep 256 and 200 agents raise it to 400.
  ResetCrowd(std::max(crowdCapacity_, static_cast<int>(agents_.size()) * 2));
  return true;
}

// Recast is slow on a large city: a mesh built for the same geometry and settings is taken from
// the program (built with it) or from the cache directory, where a mesh built here is kept.
NavMeshPtr NavWorld::MakeMesh(const NavGeometry& geometry) const {
  if (geometry.empty() || (cacheDirectory.empty() && builtInMeshes.empty()))
    return NavMeshBuilder::Build(geometry, settings);
  const uint64_t key = NavMeshCache::KeyOf(geometry, settings);
  // A null result covers both a mesh for another key and a damaged one, so either way the search
  // moves on to the directory and then to a real build.
  if (NavMeshPtr builtIn = BuiltIn(key)) return builtIn;
  if (cacheDirectory.empty()) return NavMeshBuilder::Build(geometry, settings);
  if (NavMeshPtr cached = NavMeshCache::Load(cacheDirectory, key)) return cached;
  NavMeshPtr mesh = NavMeshBuilder::Build(geometry, settings);
  // The result of Save is ignored: the mesh in memory is usable even when it could not be stored.
  if (mesh) NavMeshCache::Save(cacheDirectory, key, *mesh);
  return mesh;
}

NavMeshPtr NavWorld::BuiltIn(uint64_t key) const {
  for (const BuiltInMesh& m : builtInMeshes)
    if (NavMeshPtr mesh = NavMeshCache::FromBytes(m.data, m.size, key, "built into the program")) return mesh;
  return nullptr;
}

void NavWorld::Clear() {
  for (NavMeshAgent* a : agents_) a->Unplace();
  crowd_.reset();
  query_.reset();
  mesh_.reset();
  sourcesPending_ = true;
}

bool NavWorld::Ready() {
  if (!mesh_ && sourcesPending_ && !sources_.empty()) Build();
  return mesh_ != nullptr;
}

void NavWorld::ResetCrowd(int capacity) {
  for (NavMeshAgent* a : agents_) a->Unplace();
  crowdCapacity_ = capacity;
  // Slots index the filters of one particular crowd, so the list has to start empty with the new
  // one.
  crowdMasks_.clear();
  crowd_.reset(dtAllocCrowd());
  if (!crowd_ || !crowd_->init(capacity, kMaxAgentRadius, mesh_.get())) {
    Log::Error("NavMesh: Detour could not set up a crowd of " + std::to_string(capacity) + " agents");
    // Without a crowd Update and MakeRoom return early, while the mesh and query stay available
    // for path queries.
    crowd_.reset();
    return;
  }
  SetUpAvoidance();
  // Taken first so that slot 0 passes all areas; CrowdFilter falls back on that slot when the
  // others are used up.
  CrowdFilter(NavMesh::AllAreas);
  for (NavMeshAgent* a : agents_) a->Place();
}

// Sets 0 to 2 sample fewer velocities than the crowd's own default, which stays the high quality
// (set 3), so agents that ask for it steer exactly as before.
void NavWorld::SetUpAvoidance() {
  struct Quality {
    unsigned char divs, rings, depth;
  };
  constexpr Quality kLower[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
  // Starting from a copy of set 3 keeps its weights and time horizon; just the three sampling
  // fields differ. The sets are filled in by the crowd's init, so this has to run after it.
  dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(3);
  for (int i = 0; i < 3; ++i) {
    params.adaptiveDivs = kLower[i].divs;
    params.adaptiveRings = kLower[i].rings;
    params.adaptiveDepth = kLower[i].depth;
    crowd_->setObstacleAvoidanceParams(i, &params);
  }
}

bool NavWorld::MakeRoom() {
  if (!crowd_) return false;
  // Counts placed agents, not registered ones, since only those occupy the crowd. At 256 placed of
  // 256 the crowd is rebuilt for 512, which unplaces and places all agents again.
  const auto placed = std::count_if(agents_.begin(), agents_.end(), [](const NavMeshAgent* a) { return a->placed(); });
  if (placed < crowdCapacity_) return true;
  ResetCrowd(crowdCapacity_ * 2);
  return crowd_ != nullptr;
}

void NavWorld::AddAgent(NavMeshAgent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavWorld::RemoveAgent(NavMeshAgent* agent) {
  agent->Unplace();
  std::erase(agents_, agent);
}

void NavWorld::Update(float dt) {
  if (!Ready() || !crowd_) return;
  // Indexing with the size read afresh on each pass holds up if a callback changes agents_, where
  // an iterator could be left dangling.
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->BeforeCrowdUpdate();
  crowd_->update(dt, nullptr);
  for (size_t i = 0; i < agents_.size(); ++i) agents_[i]->AfterCrowdUpdate(dt);
}

void NavWorld::ApplyCosts(dtQueryFilter& filter) const {
  for (int a = 0; a < NavMesh::kAreaCount; ++a) filter.setAreaCost(a, costs_[static_cast<size_t>(a)]);
}

dtQueryFilter NavWorld::MakeFilter(int areaMask) const {
  dtQueryFilter filter;
  // Detour lets a polygon through when it shares at least one flag with the include mask: a mask
  // of 5 passes polygons with bit 0 or bit 2 set.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFF));
  filter.setExcludeFlags(0);
  ApplyCosts(filter);
  return filter;
}

int NavWorld::CrowdFilter(int areaMask) {
  if (!crowd_) return 0;
  // Trimmed to 16 bits before the lookup, so -1 and 0xFFFF share one slot.
  const int mask = areaMask & 0xFFFF;
  auto it = std::find(crowdMasks_.begin(), crowdMasks_.end(), mask);
  if (it != crowdMasks_.end()) return static_cast<int>(it - crowdMasks_.begin());
  if (static_cast<int>(crowdMasks_.size()) >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    Log::Warning("NavMesh: more than 16 different agent area masks; the rest walk on every area");
    return 0;
  }
  crowdMasks_.push_back(mask);
  const int slot = static_cast<int>(crowdMasks_.size()) - 1;
  *crowd_->getEditableFilter(slot) = MakeFilter(mask);
  return slot;
}

void NavWorld::SetAreaCost(int area, float cost) {
  if (area < 0 || area >= NavMesh::kAreaCount) return;
  // Zero and negative costs are stored as 0.001, which keeps path costs growing with distance.
  costs_[static_cast<size_t>(area)] = std::max(cost, 1e-3f);
  if (!crowd_) return;
  // Only slots in use need refreshing; a slot taken later gets the current costs through
  // MakeFilter.
  for (size_t i = 0; i < crowdMasks_.size(); ++i) ApplyCosts(*crowd_->getEditableFilter(static_cast<int>(i)));
}

}  // namespace hs
