#pragma once

#include <vector>

#include "base/GameNamespace.h"
#include "minimap/MinimapCameraMover.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hs::game {

class RouteGuide;

// Shows the player the way to the nearest active target (an offered pickup point, the open end
// point): while it is off the screen an arrow on the screen's edge points to it with its
// distance, kept clear of the interface's panels; while it is on the screen a marker drawn over
// the scene (so buildings never hide it) stands on it with its distance. Neither shows while
// the game time is stopped. The targets' minimap marks are their own markers.
class TargetGuide : public Behaviour {
  HS_COMPONENT(TargetGuide)

 public:
  // The objects worth going to; the active ones count.
  std::vector<Ref<GameObject>> targets;
  // Follows what the player moves with.
  Ref<MinimapCameraMover> mapMover;
  // The arrow's holder (moved on the screen), the pointer turned in it, and the distance.
  Ref<GameObject> arrow;
  Ref<RectTransform> pointer;
  Ref<Text> distanceText;
  // The marker over a target in view, and its distance.
  Ref<GameObject> seenMarker;
  Ref<Text> seenDistanceText;
  // The route drawn to the target (may be unset): while it leads to the current target, the
  // distance given is the way along it, so that it shrinks as the player follows the route.
  Ref<RouteGuide> route;
  // The panels the arrow keeps clear of; only those shown count.
  std::vector<Ref<RectTransform>> covers;
  // The current target, or none.
  Ref<GameObject> nearest;

  void LateUpdate() override;

  static void Describe(TypeBuilder<TargetGuide>& b);

 private:
  GameObject* Nearest(Vector3 from) const;
  void PointAt(GameObject* target, Vector3 from);
  float DistanceTo(Vector3 goal, Vector3 from) const;
  void PlaceArrow(Vector3 viewport);
  void PlaceMarker(Vector3 goal);
  void Show(bool arrowShown, bool markerShown);
};

}  // namespace hs::game
