/*
 * Loads a navigation mesh from bytes, enters a counterpart of each game agent it can place into a
 * Detour crowd, and walks them to and fro. The constructor does all the set-up and leaves the
 * crowd null on failure, so ready() must hold before Frame() or position() is called. Legs exist
 * just for placed agents; a second table maps the caller's indices to them.
 */
#include "bench/floor/BareCrowd.h"

#include <algorithm>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/internal/NavMeshCache.h"
#include "platform/runtime/GameObject.h"

namespace hs::bench {
namespace {

constexpr float kMaxAgentRadius = 2.5f;
constexpr int kQueryNodes = 8192;
constexpr float kArrived = 1.f;

void Copy(const Vector3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

float DistanceSq(const float* a, const float* b) {
  const float dx = a[0] - b[0], dz = a[2] - b[2];
  return dx * dx + dz * dz;
}

}  // namespace

BareCrowd::BareCrowd(const std::vector<NavMeshAgent*>& agents, const unsigned char* mesh, size_t meshSize) {
  uint64_t key = 0;
  if (!NavMeshCache::KeyIn(mesh, meshSize, key)) return;
  mesh_ = NavMeshCache::FromBytes(mesh, meshSize, key, "the floor's mesh");
  if (!mesh_) return;
  query_ = dtAllocNavMeshQuery();
  query_->init(mesh_.get(), kQueryNodes);
  crowd_ = dtAllocCrowd();
  if (!crowd_->init(std::max(256, static_cast<int>(agents.size()) * 2), kMaxAgentRadius, mesh_.get())) {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    return;
  }
  // The game's lower avoidance qualities (its crowd keeps the high one as Detour sets it).
  const unsigned char kLower[3][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
  // Slot 3 is the template: slots 0 to 2 take its values except for the three adaptive fields.
  dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(3);
  for (int i = 0; i < 3; ++i) {
    params.adaptiveDivs = kLower[i][0];
    params.adaptiveRings = kLower[i][1];
    params.adaptiveDepth = kLower[i][2];
    crowd_->setObstacleAvoidanceParams(i, &params);
  }
  for (const NavMeshAgent* a : agents) {
    Leg leg{};
    Copy(a->transform()->position(), leg.fromPoint);
    Copy(a->destination(), leg.toPoint);
    // Pushed before any skip, so the table keeps one entry per agent in order; -1 stays if placing
    // fails.
    crowdIndexOf_.push_back(-1);
    if (!Nearest(leg.fromPoint, leg.from, leg.fromPoint) || !Nearest(leg.toPoint, leg.to, leg.toPoint)) continue;
    dtCrowdAgentParams p{};
    p.radius = a->radius();
    p.height = a->height();
    p.maxAcceleration = a->acceleration();
    p.maxSpeed = a->speed();
    p.collisionQueryRange = a->radius() * 12;
    p.pathOptimizationRange = a->radius() * 30;
    p.separationWeight = 2;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (a->obstacleAvoidanceType() != ObstacleAvoidanceType::NoObstacleAvoidance) {
      p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
      // Avoidance values sit one above the crowd's slots: 1 selects slot 0, 4 selects slot 3.
      p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a->obstacleAvoidanceType()) - 1);
    }
    leg.index = crowd_->addAgent(leg.fromPoint, &p);
    if (leg.index < 0) continue;
    crowd_->requestMoveTarget(leg.index, leg.to, leg.toPoint);
    crowdIndexOf_.back() = static_cast<int>(legs_.size());
    legs_.push_back(leg);
  }
}

BareCrowd::~BareCrowd() {
  // The mesh member is destroyed after this body, so the query and crowd go before it.
  dtFreeCrowd(crowd_);
  dtFreeNavMeshQuery(query_);
}

bool BareCrowd::Nearest(const float* point, dtPolyRef& ref, float* nearest) const {
  const float extents[3] = {2, 4, 2};
  // Copied because the constructor passes one array as both input and result.
  const float at[3] = {point[0], point[1], point[2]};
  // Detour can report success with no polygon in the box, leaving ref 0, hence the second test.
  return dtStatusSucceed(query_->findNearestPoly(at, extents, &filter_, &ref, nearest)) && ref;
}

void BareCrowd::Frame(float dt) {
  crowd_->update(dt, nullptr);
  for (Leg& leg : legs_) {
    const dtCrowdAgent* a = crowd_->getAgent(leg.index);
    // Height is ignored: offsets of 0.6 in x and 0.7 in z give 0.85, within 1, so the agent turns
    // back.
    if (DistanceSq(a->npos, leg.toPoint) > kArrived * kArrived) continue;
    std::swap(leg.from, leg.to);
    std::swap(leg.fromPoint, leg.toPoint);
    crowd_->requestMoveTarget(leg.index, leg.to, leg.toPoint);
  }
}

const float* BareCrowd::position(int i) const {
  const int leg = crowdIndexOf_[static_cast<size_t>(i)];
  return leg < 0 ? nullptr : crowd_->getAgent(legs_[static_cast<size_t>(leg)].index)->npos;
}

}  // namespace hs::bench
