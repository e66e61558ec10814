#include "minimap/RouteGuide.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/ComponentsControllerEvents.h"
#include "minimap/RouteMeshes.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace hs::game {
namespace {

// Only this much of the route's start is searched for the player, so that a route passing the
// same street twice is not cut short.
constexpr float kFollowSpan = 60;
// A target that moves this far is a new one.
constexpr float kTargetMoved = 1;
// Width of the minimap's line, metres on the ground.
constexpr float kLineWidth = 5;
// Length and width of a chevron on the road.
constexpr float kChevronSize = 2.6f;

Vector3 Ground(Vector3 p) { return {p.x, 0, p.z}; }

// The nearest point of the segment a-b to p, on the ground.
Vector3 NearestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float lengthSquared = Vector3::Dot(ab, ab);
  if (lengthSquared < 1e-8f) return a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / lengthSquared, 0.f, 1.f);
  return a + ab * t;
}

Mesh& MeshOf(MeshFilter& filter, const char* name) {
  if (!filter.mesh()) filter.SetMesh(Mesh::Create(name));
  return *filter.mesh();
}

}  // namespace

void RouteGuide::SetGraph(RoadGraph graph) {
  planner_ = std::make_unique<RoutePlanner>(std::move(graph));
  Clear();
}

void RouteGuide::Update() {
  ShowDrawings(hasRoute && ComponentsControllerEvents::isGameRunning);
  sinceCheck_ += Time::deltaTime();
  if (sinceCheck_ < kCheckInterval) return;
  sinceCheck_ = 0;
  Check();
}

void RouteGuide::Check() {
  const GameObject* goal = targetGuide ? targetGuide->nearest.get() : nullptr;
  const Transform* player = targetGuide && targetGuide->mapMover ? targetGuide->mapMover->targetPlayer.get() : nullptr;
  if (!goal || !player || !planner_) {
    Clear();
    return;
  }
  const Vector3 at = Ground(goal->transform()->position());
  const bool newTarget = goal != lastTarget_.get() || Vector3::Distance(at, target_) > kTargetMoved;
  lastTarget_ = const_cast<GameObject*>(goal);
  target_ = at;
  const Vector3 from = Ground(player->position());
  // A player standing off the streets stays away from the route: planning again from the same
  // place would give the same route.
  const bool moved = Vector3::Distance(from, plannedFrom_) > offRouteDistance;
  if (newTarget || !hasRoute || (!Follow(from) && moved)) Replan(*player);
  Draw();
}

void RouteGuide::Replan(const Transform& player) {
  ++replans;
  plannedFrom_ = Ground(player.position());
  const RoutePlanner::Route route = planner_->Plan(Ground(player.position()), player.forward(), target_);
  points_ = route.points;
  hasRoute = route.found();
  routeLength = route.length;
}

bool RouteGuide::Follow(Vector3 at) {
  size_t best = 0;
  Vector3 bestPoint;
  float bestDistance = std::numeric_limits<float>::infinity();
  float walked = 0;
  for (size_t i = 0; i + 1 < points_.size() && walked <= kFollowSpan; ++i) {
    const Vector3 q = NearestOnSegment(at, points_[i], points_[i + 1]);
    const float d = Vector3::Distance(at, q);
    if (d < bestDistance) bestDistance = d, best = i, bestPoint = q;
    walked += Vector3::Distance(points_[i], points_[i + 1]);
  }
  if (bestDistance > offRouteDistance) return false;
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(best));
  points_.front() = bestPoint;
  routeLength = RoutePlanner::LengthOf(points_);
  return true;
}

void RouteGuide::Clear() {
  points_.clear();
  hasRoute = false;
  routeLength = 0;
  lastTarget_ = nullptr;
  target_ = Vector3::zero;
  Draw();
}

void RouteGuide::Draw() {
  if (routeLine) RouteMeshes::Ribbon(MeshOf(*routeLine, "RouteLine"), points_, kLineWidth, 0);
  if (chevrons)
    RouteMeshes::Chevrons(MeshOf(*chevrons, "RouteChevrons"),
                          RouteMeshes::ChevronPlaces(points_, kChevronSpacing, kChevronReach), kChevronSize, 0);
}

void RouteGuide::ShowDrawings(bool shown) {
  for (MeshFilter* filter : {routeLine.get(), chevrons.get()})
    if (filter && filter->gameObject()->activeSelf() != shown) filter->gameObject()->SetActive(shown);
}

void RouteGuide::Describe(TypeBuilder<RouteGuide>& b) {
  b.Field("targetGuide", &RouteGuide::targetGuide);
  b.Field("routeLine", &RouteGuide::routeLine);
  b.Field("chevrons", &RouteGuide::chevrons);
  b.Field("offRouteDistance", &RouteGuide::offRouteDistance);
  b.Field("hasRoute", &RouteGuide::hasRoute);
  b.Field("routeLength", &RouteGuide::routeLength);
  b.Field("replans", &RouteGuide::replans);
}

HS_REGISTER(RouteGuide);

}  // namespace hs::game
