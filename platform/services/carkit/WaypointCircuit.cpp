/*
 * Keeps a table of running distances beside the waypoints, so that a distance along the route can
 * be looked up by binary search. Changing the points or the loop flag rebuilds the table through
 * Measure, which GetRoutePoint relies on.
 */
#include "platform/services/carkit/WaypointCircuit.h"

#include <algorithm>
#include <cmath>

namespace hs {

HS_REGISTER(WaypointCircuit);

void WaypointCircuit::SetWaypoints(const std::vector<Transform*>& waypoints) {
  std::vector<Vector3> points;
  for (const Transform* t : waypoints)
    if (t) points.push_back(t->position());
  SetPoints(std::move(points));
}

void WaypointCircuit::SetPoints(std::vector<Vector3> points) {
  points_ = std::move(points);
  Measure();
}

void WaypointCircuit::SetLoop(bool loop) {
  loop_ = loop;
  Measure();
}

void WaypointCircuit::Measure() {
  // One entry more than there are points, for the closing segment of a loop. On an open route that
  // last entry stays 0 and the search leaves it out.
  distances_.assign(points_.size() + 1, 0.f);
  length_ = 0;
  const size_t segments = loop_ ? points_.size() : (points_.empty() ? 0 : points_.size() - 1);
  for (size_t i = 0; i < segments; ++i) {
    length_ += Vector3::Distance(points_[i], points_[(i + 1) % points_.size()]);
    distances_[i + 1] = length_;
  }
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float distance) const {
  if (points_.empty()) return {Vector3::zero, Vector3::forward};
  // Coinciding points give length 0, which the wrapping below would divide by.
  if (points_.size() == 1 || length_ <= 0) return {points_.front(), Vector3::forward};
  // On a looped square with 10 m sides, -5 wraps to 35, which lies halfway along the fourth
  // segment.
  distance = loop_ ? distance - std::floor(distance / length_) * length_ : std::clamp(distance, 0.f, length_);
  const size_t segments = loop_ ? points_.size() : points_.size() - 1;
  // The segment that holds the distance.
  size_t i = static_cast<size_t>(
      std::upper_bound(distances_.begin(), distances_.begin() + static_cast<long>(segments) + 1, distance) -
      distances_.begin());
  // At the very end of an open route the search runs past the last entry; the clamp brings it back
  // to the last segment.
  i = std::clamp<size_t>(i, 1, segments) - 1;
  const Vector3 a = points_[i], b = points_[(i + 1) % points_.size()];
  const float span = distances_[i + 1] - distances_[i];
  const float t = span > 0 ? (distance - distances_[i]) / span : 0.f;
  return {Vector3::Lerp(a, b, t), (b - a).normalized()};
}

void WaypointCircuit::Describe(TypeBuilder<WaypointCircuit>& b) {
  b.Property("length", [](WaypointCircuit& c) { return c.length(); });
  b.Property(
      "loop", [](WaypointCircuit& c) { return c.loop(); }, [](WaypointCircuit& c, bool l) { c.SetLoop(l); });
  b.Property("points", [](WaypointCircuit& c) { return c.points(); });
}

}  // namespace hs
