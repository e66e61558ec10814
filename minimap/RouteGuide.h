#pragma once

#include <memory>
#include <vector>

#include "base/GameNamespace.h"
#include "minimap/RoadGraph.h"
#include "minimap/RoutePlanner.h"
#include "minimap/TargetGuide.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The lawful way to the current target (the nearest active one of the target guide), drawn as
// a line on the minimap and as chevrons on the road ahead. The route starts near the player and
// follows the lane centres; it is planned again when the target changes or the player is more
// than `offRouteDistance` from it, and looked at no more than a few times a second.
class RouteGuide : public Behaviour {
  HS_COMPONENT(RouteGuide)

 public:
  // Seconds between looks at the player and the target.
  static constexpr float kCheckInterval = 0.25f;
  // Metres between chevrons, and how far ahead of the player they are drawn.
  static constexpr float kChevronSpacing = 9;
  static constexpr float kChevronReach = 140;

  Ref<TargetGuide> targetGuide;
  // The minimap's line (seen by the minimap camera only) and the chevrons on the road.
  Ref<MeshFilter> routeLine;
  Ref<MeshFilter> chevrons;
  float offRouteDistance = 8;
  // The state, for scenarios.
  bool hasRoute = false;
  float routeLength = 0;
  int replans = 0;

  // The streets to plan on; until set there is no route.
  void SetGraph(RoadGraph graph);

  const std::vector<Vector3>& RoutePoints() const { return points_; }
  bool HasRoute() const { return hasRoute; }
  // The target the route leads to, on the ground; zero without a target.
  Vector3 Target() const { return target_; }

  void Update() override;

  static void Describe(TypeBuilder<RouteGuide>& b);

 private:
  void Check();
  void Replan(const Transform& player);
  // Drops the part of the route behind the player; false when the player is off the route.
  bool Follow(Vector3 at);
  void Clear();
  void Draw();
  void ShowDrawings(bool shown);

  std::unique_ptr<RoutePlanner> planner_;
  std::vector<Vector3> points_;
  Vector3 target_;
  Vector3 plannedFrom_;
  Ref<GameObject> lastTarget_;
  float sinceCheck_ = kCheckInterval;
};

}  // namespace hs::game
