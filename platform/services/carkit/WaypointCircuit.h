#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Transform.h"

namespace hs {

// A route through lane waypoints, measured by distance along it. A looped route joins its last
// waypoint back to the first; an open one ends at its last waypoint.
class WaypointCircuit final : public Component {
  HS_COMPONENT(WaypointCircuit)

 public:
  struct RoutePoint {
    Vector3 position;
    Vector3 direction;
  };

  // The waypoints' positions are read when set (they do not move).
  void SetWaypoints(const std::vector<Transform*>& waypoints);
  void SetPoints(std::vector<Vector3> points);
  const std::vector<Vector3>& points() const { return points_; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float length() const { return length_; }
  // The point `distance` metres along the route (wrapped on a loop, clamped otherwise).
  RoutePoint GetRoutePoint(float distance) const;

  static void Describe(TypeBuilder<WaypointCircuit>& b);

 private:
  void Measure();

  std::vector<Vector3> points_;
  std::vector<float> distances_;  // from the start to each waypoint
  float length_ = 0;
  bool loop_ = true;
};

}  // namespace hs
