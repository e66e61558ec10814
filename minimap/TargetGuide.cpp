#include "minimap/TargetGuide.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/ComponentsControllerEvents.h"
#include "minimap/RouteGuide.h"
#include "minimap/SafeArea.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"

namespace hs::game {
namespace {

// A target this far inside the screen's edges counts as seen.
constexpr float kSeenMargin = 0.05f;
// Pixels kept between the arrow and the screen's edge or a panel, at the reference scale.
constexpr float kArrowMargin = 10.f;
// The marker over a target in view stands this high above it, over a rider's head.
constexpr float kMarkerLift = 3.f;

bool Seen(Vector3 viewport) {
  return viewport.z > 0 && viewport.x > kSeenMargin && viewport.x < 1 - kSeenMargin && viewport.y > kSeenMargin &&
         viewport.y < 1 - kSeenMargin;
}

std::string Metres(float distance) { return std::to_string(static_cast<int>(distance)) + " m"; }

}  // namespace

void TargetGuide::LateUpdate() {
  const Transform* player = mapMover ? mapMover->targetPlayer.get() : nullptr;
  nearest = player ? Nearest(player->position()) : nullptr;
  // Not over the menu or over a panel that stops the game (tutorial, pause, crash panel).
  if (!nearest || !ComponentsControllerEvents::isGameRunning || Time::timeScale() == 0) {
    Show(false, false);
    return;
  }
  PointAt(nearest.get(), player->position());
}

GameObject* TargetGuide::Nearest(Vector3 from) const {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Ref<GameObject>& ref : targets) {
    if (!ref || !ref->activeInHierarchy()) continue;
    const float d = Vector3::Distance(from, ref->transform()->position());
    if (d >= bestDistance) continue;
    bestDistance = d;
    best = ref.get();
  }
  return best;
}

float TargetGuide::DistanceTo(Vector3 goal, Vector3 from) const {
  // The route ends at the lane beside the target, a few metres from its middle.
  constexpr float kSameTarget = 15.f;
  if (route && route->HasRoute() && Vector3::Distance(route->Target(), goal) < kSameTarget) return route->routeLength;
  return Vector3::Distance(from, goal);
}

void TargetGuide::PointAt(GameObject* target, Vector3 from) {
  const Camera* view = Camera::main();
  const Vector3 goal = target->transform()->position();
  const std::string distance = Metres(DistanceTo(goal, from));
  if (distanceText) distanceText->SetText(distance);
  if (seenDistanceText) seenDistanceText->SetText(distance);
  if (!view) {
    Show(false, false);
    return;
  }
  const Vector3 v = view->WorldToViewportPoint(goal);
  const bool seen = Seen(v);
  Show(!seen, seen);
  if (seen) {
    PlaceMarker(goal);
  } else {
    PlaceArrow(v);
  }
}

void TargetGuide::PlaceArrow(Vector3 viewport) {
  auto* place = arrow ? arrow->GetComponent<RectTransform>() : nullptr;
  if (!place) return;
  const Vector2 screen = Input::screenSize();
  // Behind the camera the projection mirrors, so the direction is turned round.
  const float flip = viewport.z < 0 ? -1.f : 1.f;
  const Vector2 direction{(viewport.x - 0.5f) * flip * screen.x, (viewport.y - 0.5f) * flip * screen.y};
  std::vector<Rect> panels;
  for (const Ref<RectTransform>& cover : covers)
    if (cover && cover->gameObject()->activeInHierarchy()) panels.push_back(cover->screenRect());
  const Rect box = place->screenRect();
  const float scale = screen.y / Canvas::kReferenceResolution.y;
  place->SetScreenPosition(SafeArea::Place(Rect(0, 0, screen.x, screen.y), direction, {box.width / 2, box.height / 2},
                                           panels, kArrowMargin * scale));
  // The pointer's sprite points up; a turn about z is anticlockwise on the screen.
  if (pointer && (direction.x != 0 || direction.y != 0))
    pointer->transform()->SetLocalEulerAngles({0, 0, std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90});
}

void TargetGuide::PlaceMarker(Vector3 goal) {
  auto* place = seenMarker ? seenMarker->GetComponent<RectTransform>() : nullptr;
  const Camera* view = Camera::main();
  if (!place || !view) return;
  const Vector3 p = view->WorldToScreenPoint(goal + Vector3(0, kMarkerLift, 0));
  place->SetScreenPosition({p.x, p.y});
}

void TargetGuide::Show(bool arrowShown, bool markerShown) {
  if (arrow && arrow->activeSelf() != arrowShown) arrow->SetActive(arrowShown);
  if (seenMarker && seenMarker->activeSelf() != markerShown) seenMarker->SetActive(markerShown);
}

void TargetGuide::Describe(TypeBuilder<TargetGuide>& b) {
  b.Field("targets", &TargetGuide::targets);
  b.Field("mapMover", &TargetGuide::mapMover);
  b.Field("arrow", &TargetGuide::arrow);
  b.Field("pointer", &TargetGuide::pointer);
  b.Field("distanceText", &TargetGuide::distanceText);
  b.Field("seenMarker", &TargetGuide::seenMarker);
  b.Field("seenDistanceText", &TargetGuide::seenDistanceText);
  b.Field("route", &TargetGuide::route);
  b.Field("covers", &TargetGuide::covers);
  b.Field("nearest", &TargetGuide::nearest);
}

HS_REGISTER(TargetGuide);

}  // namespace hs::game
