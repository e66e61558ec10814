#include "platform/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCommon.h>

#include "platform/nav/internal/NavWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace hs {

HS_REGISTER(NavMeshAgent);

namespace {

// Closer than this the agent counts as arrived even with a stopping distance of 0 (the crowd
// slows down as it nears the end and would only creep up on it).
constexpr float kArrival = 0.05f;
// A body this far from its agent has been moved by more than the physics step: re-place.
constexpr float kTeleport = 2.f;
constexpr float kMinTurnSpeed = 0.1f;
const float kDestinationExtents[3] = {4.f, 8.f, 4.f};

Vector3 ToVec(const float* v) { return Vector3(v[0], v[1], v[2]); }
void ToFloats(const Vector3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() { NavWorld::Get().RemoveAgent(this); }

void NavMeshAgent::OnEnable() {
  NavWorld::Get().AddAgent(this);
  Place();
}

void NavMeshAgent::OnDisable() { NavWorld::Get().RemoveAgent(this); }

void NavMeshAgent::SetAreaMask(int mask) {
  areaMask_ = mask;
  if (!placed()) return;
  // The crowd filter goes with the agent's parameters: join again under the new one.
  Unplace();
  Place();
}

// Looked up again only when the object's component list changed (components are appended, so a
// new one changes the last), not every frame for every agent.
Rigidbody* NavMeshAgent::body() const {
  const auto& components = gameObject()->components();
  const Component* last = components.empty() ? nullptr : components.back().get();
  if (components.size() != seenComponents_ || last != lastComponent_ || (bodyFound_ && !body_)) {
    body_ = GetComponent<Rigidbody>();
    bodyFound_ = body_ != nullptr;
    seenComponents_ = components.size();
    lastComponent_ = last;
  }
  Rigidbody* b = body_.get();
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

Vector3 NavMeshAgent::FootPosition() const { return transform()->position() - Vector3::up * baseOffset_; }

bool NavMeshAgent::Place() {
  NavWorld& world = NavWorld::Get();
  if (placed()) return true;
  if (!isActiveAndEnabled() || !world.Ready() || !world.MakeRoom()) return false;
  if (placed()) return true;  // making room placed every agent again
  const dtQueryFilter filter = world.MakeFilter(areaMask_);
  float pos[3], nearest[3];
  ToFloats(FootPosition(), pos);
  const float extents[3] = {std::max(radius_ * 2, 1.f), std::max(height_, 2.f), std::max(radius_ * 2, 1.f)};
  dtPolyRef ref = 0;
  // Detour reports success with a null reference when nothing is near.
  if (dtStatusFailed(world.query()->findNearestPoly(pos, extents, &filter, &ref, nearest)) || !ref) return false;
  dtCrowdAgentParams p{};
  p.radius = radius_;
  p.height = height_;
  p.maxAcceleration = acceleration_;
  p.maxSpeed = 0;
  p.collisionQueryRange = radius_ * 12;
  p.pathOptimizationRange = radius_ * 30;
  p.separationWeight = 2;
  ApplyAvoidance(p);
  p.queryFilterType = static_cast<unsigned char>(world.CrowdFilter(areaMask_));
  p.userData = this;
  crowdIndex_ = world.crowd()->addAgent(nearest, &p);
  if (!placed()) return false;
  lastWritten_ = transform()->position();
  seenPose_ = transform()->poseVersion();
  if (hasPath_) Plan();
  return true;
}

// The crowd's avoidance sets are numbered from low (0) to high quality (3); without avoidance
// the agent also gives up separation, and only the crowd's overlap resolution keeps it apart.
void NavMeshAgent::ApplyAvoidance(dtCrowdAgentParams& p) const {
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (avoidance_ == ObstacleAvoidanceType::NoObstacleAvoidance) return;
  p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(avoidance_) - 1);
}

void NavMeshAgent::Unplace() {
  if (!placed()) return;
  if (dtCrowd* crowd = NavWorld::Get().crowd()) crowd->removeAgent(crowdIndex_);
  crowdIndex_ = -1;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  destination_ = target;
  if (!Place()) {
    hasPath_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    return false;
  }
  return Plan();
}

// The whole path at once. The crowd would plan asynchronously over several frames, so the
// corridor and target are set on the crowd agent directly, as its own planner would on success.
bool NavMeshAgent::Plan() {
  NavWorld& world = NavWorld::Get();
  dtCrowd* crowd = world.crowd();
  dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
  const dtQueryFilter* filter = crowd->getFilter(ag->params.queryFilterType);
  dtNavMeshQuery* query = world.query();
  float goal[3], end[3];
  ToFloats(destination_, goal);
  dtPolyRef endRef = 0;
  dtPolyRef path[NavWorld::kMaxPath];
  int count = 0;
  dtStatus status = DT_FAILURE;
  const dtPolyRef startRef = ag->corridor.getFirstPoly();
  if (startRef && dtStatusSucceed(query->findNearestPoly(goal, kDestinationExtents, filter, &endRef, end)) && endRef)
    status = query->findPath(startRef, endRef, ag->npos, end, filter, path, &count, NavWorld::kMaxPath);
  if (dtStatusFailed(status) || count == 0) {
    hasPath_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    crowd->resetMoveTarget(crowdIndex_);
    return false;
  }
  // A path cut short by the buffer still heads for the real goal: the crowd plans the rest as
  // the agent nears the cut. An unreachable goal ends at the nearest reachable polygon.
  const bool unreachable = dtStatusDetail(status, DT_PARTIAL_RESULT);
  const bool truncated = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
  float corridorEnd[3];
  dtVcopy(corridorEnd, end);
  if (path[count - 1] != endRef) query->closestPointOnPoly(path[count - 1], end, corridorEnd, nullptr);
  crowd->requestMoveTarget(crowdIndex_, path[count - 1], corridorEnd);
  ag->corridor.setCorridor(corridorEnd, path, count);
  ag->boundary.reset();
  ag->partial = unreachable;
  ag->targetRef = truncated ? endRef : path[count - 1];
  dtVcopy(ag->targetPos, truncated ? end : corridorEnd);
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  hasPath_ = true;
  arrived_ = false;
  pathStatus_ = unreachable ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  arrived_ = false;
  pathStatus_ = NavMeshPathStatus::PathInvalid;
  if (placed()) NavWorld::Get().crowd()->resetMoveTarget(crowdIndex_);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  Unplace();
  if (Rigidbody* b = body())
    b->SetPosition(position + Vector3::up * baseOffset_);
  else
    transform()->SetPosition(position + Vector3::up * baseOffset_);
  // Detour agents cannot be moved: leave the crowd and join again at the new place.
  return Place();
}

bool NavMeshAgent::isOnNavMesh() const {
  if (!placed()) return false;
  return NavWorld::Get().crowd()->getAgent(crowdIndex_)->state != DT_CROWDAGENT_STATE_INVALID;
}

Vector3 NavMeshAgent::velocity() const {
  if (!placed()) return Vector3::zero;
  return ToVec(NavWorld::Get().crowd()->getAgent(crowdIndex_)->vel);
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
  if (!placed()) return;
  dtCrowdAgent* ag = NavWorld::Get().crowd()->getEditableAgent(crowdIndex_);
  ToFloats(v, ag->vel);
  ToFloats(v, ag->nvel);
  ToFloats(v, ag->dvel);
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath_ || !placed()) return std::numeric_limits<float>::infinity();
  const float d = ExactRemaining();
  return arrived_ && d <= kArrival ? 0.f : d;  // arrived within the tolerance counts as there
}

// Along the straight path through the corridor from the agent to its end.
float NavMeshAgent::ExactRemaining() const {
  const dtCrowdAgent* ag = NavWorld::Get().crowd()->getAgent(crowdIndex_);
  float points[NavWorld::kMaxPath * 3];
  int count = 0;
  const dtPathCorridor& c = ag->corridor;
  NavWorld::Get().query()->findStraightPath(ag->npos, c.getTarget(), c.getPath(), c.getPathCount(), points, nullptr,
                                            nullptr, &count, NavWorld::kMaxPath);
  float total = 0;
  for (int i = 1; i < count; ++i) total += dtVdist(&points[(i - 1) * 3], &points[i * 3]);
  return count > 0 ? total : dtVdist(ag->npos, c.getTarget());
}

// From the crowd's corner list: exact when the path's end is among the corners, otherwise a
// lower bound.
float NavMeshAgent::EstimateRemaining(bool& exact) const {
  const dtCrowdAgent* ag = NavWorld::Get().crowd()->getAgent(crowdIndex_);
  exact = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
  float total = 0;
  const float* from = ag->npos;
  for (int i = 0; i < ag->ncorners; ++i) {
    total += dtVdist(from, &ag->cornerVerts[i * 3]);
    from = &ag->cornerVerts[i * 3];
  }
  return total;
}

// Zero while stopped or arrived; with auto-braking, no faster than still allows
// stopping at the end: v = sqrt(2·a·(remaining − stoppingDistance)).
float NavMeshAgent::DesiredSpeed() const {
  if (stopped_ || !hasPath_ || arrived_) return 0;
  if (!autoBraking_) return speed_ / CrowdSlowdown();
  if (acceleration_ <= 0) return speed_;
  bool exact = false;
  float remaining = EstimateRemaining(exact);
  const float brakingDistance = speed_ * speed_ / (2 * acceleration_);
  if (remaining - stoppingDistance_ > brakingDistance) return speed_;
  if (!exact) remaining = ExactRemaining();
  return std::min(speed_, std::sqrt(2 * acceleration_ * std::max(0.f, remaining - stoppingDistance_)));
}

// The crowd scales its agents' speed by distance / (2·radius) within that distance of the
// end; without auto-braking this is undone, down to a quarter, so the agent keeps its speed.
float NavMeshAgent::CrowdSlowdown() const {
  const dtCrowdAgent* ag = NavWorld::Get().crowd()->getAgent(crowdIndex_);
  if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) || radius_ <= 0) return 1;
  const float range = 2 * radius_;
  return std::clamp(dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]) / range, 0.25f, 1.f);
}

void NavMeshAgent::SyncFromObject() {
  NavWorld& world = NavWorld::Get();
  dtCrowdAgent* ag = world.crowd()->getEditableAgent(crowdIndex_);
  Rigidbody* b = body();
  const Transform* t = transform();
  const Vector3 foot = FootPosition();
  if (b && !b->isKinematic()) {
    // The body went where physics took it; the agent follows along the surface.
    if (Vector3::Distance(foot, ToVec(ag->npos)) > kTeleport) {
      Unplace();
      Place();
      return;
    }
    float p[3];
    ToFloats(foot, p);
    ag->corridor.movePosition(p, world.query(), world.crowd()->getFilter(ag->params.queryFilterType));
    dtVcopy(ag->npos, ag->corridor.getPos());
    return;
  }
  const bool movedByOthers = t->poseVersion() != seenPose_ && Vector3::Distance(t->position(), lastWritten_) > 0.01f;
  if (!movedByOthers) return;
  Unplace();
  Place();
}

void NavMeshAgent::BeforeCrowdUpdate() {
  if (!placed() && !Place()) return;
  SyncFromObject();
  if (!placed()) return;
  dtCrowd* crowd = NavWorld::Get().crowd();
  dtCrowdAgentParams p = crowd->getAgent(crowdIndex_)->params;
  p.radius = radius_;
  p.height = height_;
  p.maxAcceleration = acceleration_;
  p.maxSpeed = DesiredSpeed();
  ApplyAvoidance(p);
  crowd->updateAgentParameters(crowdIndex_, &p);
}

void NavMeshAgent::AfterCrowdUpdate(float dt) {
  if (!placed()) return;
  if (hasPath_ && !arrived_) {
    bool exact = false;
    float remaining = EstimateRemaining(exact);
    if (!exact && remaining <= std::max(stoppingDistance_, kArrival)) remaining = ExactRemaining();
    if (remaining <= std::max(stoppingDistance_, kArrival)) arrived_ = true;
  }
  WriteToObject(dt);
}

void NavMeshAgent::WriteToObject(float dt) {
  if (!updatePosition_) return;
  const dtCrowdAgent* ag = NavWorld::Get().crowd()->getAgent(crowdIndex_);
  const Vector3 position = ToVec(ag->npos) + Vector3::up * baseOffset_;
  const Vector3 v = ToVec(ag->vel);
  Transform* t = transform();
  Quaternion rotation = t->rotation();
  const Vector3 flat(v.x, 0, v.z);
  if (updateRotation_ && flat.magnitude() > kMinTurnSpeed)
    rotation = Quaternion::RotateTowards(rotation, Quaternion::LookRotation(flat), angularSpeed_ * dt);
  Rigidbody* b = body();
  if (b && !b->isKinematic()) {
    b->SetVelocity(Vector3(v.x, b->velocity().y, v.z));
    if (updateRotation_) b->MoveRotation(rotation);
    return;
  }
  if (b) {
    b->MovePosition(position);
    b->MoveRotation(rotation);
  } else {
    t->SetPositionAndRotation(position, rotation);
  }
  lastWritten_ = position;
  seenPose_ = t->poseVersion();
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& b) {
  b.Property(
      "isStopped", [](NavMeshAgent& a) { return a.isStopped(); }, [](NavMeshAgent& a, bool s) { a.SetIsStopped(s); });
  b.Property(
      "speed", [](NavMeshAgent& a) { return a.speed(); }, [](NavMeshAgent& a, float s) { a.SetSpeed(s); });
  b.Property(
      "acceleration", [](NavMeshAgent& a) { return a.acceleration(); },
      [](NavMeshAgent& a, float v) { a.SetAcceleration(v); });
  b.Property(
      "stoppingDistance", [](NavMeshAgent& a) { return a.stoppingDistance(); },
      [](NavMeshAgent& a, float d) { a.SetStoppingDistance(d); });
  b.Property(
      "autoBraking", [](NavMeshAgent& a) { return a.autoBraking(); },
      [](NavMeshAgent& a, bool on) { a.SetAutoBraking(on); });
  b.Property(
      "obstacleAvoidanceType", [](NavMeshAgent& a) { return static_cast<int>(a.obstacleAvoidanceType()); },
      [](NavMeshAgent& a, int type) {
        a.SetObstacleAvoidanceType(static_cast<ObstacleAvoidanceType>(
            std::clamp(type, 0, static_cast<int>(ObstacleAvoidanceType::HighQuality))));
      });
  b.Property("remainingDistance", [](NavMeshAgent& a) { return a.remainingDistance(); });
  b.Property(
      "destination", [](NavMeshAgent& a) { return a.destination(); },
      [](NavMeshAgent& a, Vector3 d) { a.SetDestination(d); });
  b.Property(
      "velocity", [](NavMeshAgent& a) { return a.velocity(); }, [](NavMeshAgent& a, Vector3 v) { a.SetVelocity(v); });
  b.Property("pathPending", [](NavMeshAgent& a) { return a.pathPending(); });
  b.Property("hasPath", [](NavMeshAgent& a) { return a.hasPath(); });
  b.Property("isOnNavMesh", [](NavMeshAgent& a) { return a.isOnNavMesh(); });
  b.Op("ResetPath", &NavMeshAgent::ResetPath);
  b.Op("Warp", &NavMeshAgent::Warp);
}

}  // namespace hs
