#include "minimap/TargetGuide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/ComponentsControllerEvents.h"
#include "minimap/MiniMapController.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/RectTransform.h"

namespace hs::game {
namespace {

// A target this far inside the screen's edges counts as seen.
constexpr float kSeenMargin = 0.05f;
// Canvas units between the arrow and the screen's edge.
constexpr float kEdgeGap = 70.f;

bool Seen(Vector3 viewport) {
  return viewport.z > 0 && viewport.x > kSeenMargin && viewport.x < 1 - kSeenMargin && viewport.y > kSeenMargin &&
         viewport.y < 1 - kSeenMargin;
}

}  // namespace

void TargetGuide::LateUpdate() {
  TrackIcons();
  const Transform* player = mapMover ? mapMover->targetPlayer.get() : nullptr;
  nearest = player ? Nearest(player->position()) : nullptr;
  // Not over the menu or over a panel that stops the game (tutorial, pause, crash panel).
  if (!nearest || !ComponentsControllerEvents::isGameRunning || Time::timeScale() == 0) {
    if (arrow) arrow->SetActive(false);
    return;
  }
  PointAt(nearest.get(), player->position());
}

// Icons follow the targets' active state: one while a target is active, none otherwise.
void TargetGuide::TrackIcons() {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    GameObject* target = targets[i].get();
    if (!target) continue;
    const auto at = std::find(marked_.begin(), marked_.end(), target);
    const bool active = target->activeInHierarchy();
    if (active && at == marked_.end()) {
      MiniMapController::RegistermapObjects(target, i < icons.size() ? icons[i].get() : nullptr);
      marked_.push_back(target);
    } else if (!active && at != marked_.end()) {
      MiniMapController::RemovemapObjects(target);
      marked_.erase(at);
    }
  }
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

void TargetGuide::PointAt(GameObject* target, Vector3 from) {
  if (!arrow) return;
  const Camera* view = Camera::main();
  const Vector3 goal = target->transform()->position();
  const Vector3 v = view ? view->WorldToViewportPoint(goal) : Vector3(0.5f, 0.5f, 1);
  if (!view || Seen(v)) {
    arrow->SetActive(false);
    return;
  }
  arrow->SetActive(true);
  auto* place = arrow->GetComponent<RectTransform>();
  auto* holder = arrow->transform()->parent()
                     ? arrow->transform()->parent()->gameObject()->GetComponent<RectTransform>()
                     : nullptr;
  if (!place || !holder) return;
  const float halfWidth = holder->rect().width / 2 - kEdgeGap, halfHeight = holder->rect().height / 2 - kEdgeGap;
  // Behind the camera the projection mirrors, so the direction is turned round.
  const float flip = v.z < 0 ? -1.f : 1.f;
  float dx = (v.x - 0.5f) * flip * holder->rect().width, dy = (v.y - 0.5f) * flip * holder->rect().height;
  if (std::abs(dx) < 1e-3f && std::abs(dy) < 1e-3f) dy = -1;
  const float reach = std::min(std::abs(dx) > 1e-3f ? halfWidth / std::abs(dx) : std::numeric_limits<float>::max(),
                               std::abs(dy) > 1e-3f ? halfHeight / std::abs(dy) : std::numeric_limits<float>::max());
  place->SetAnchoredPosition({dx * reach, dy * reach});
  // The pointer's sprite points up; a turn about z is anticlockwise on the screen.
  if (pointer) pointer->transform()->SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * Mathf::Rad2Deg - 90});
  if (distanceText) distanceText->SetText(std::to_string(static_cast<int>(Vector3::Distance(from, goal))) + " m");
}

void TargetGuide::Describe(TypeBuilder<TargetGuide>& b) {
  b.Field("targets", &TargetGuide::targets);
  b.Field("icons", &TargetGuide::icons);
  b.Field("mapMover", &TargetGuide::mapMover);
  b.Field("arrow", &TargetGuide::arrow);
  b.Field("pointer", &TargetGuide::pointer);
  b.Field("distanceText", &TargetGuide::distanceText);
  b.Field("nearest", &TargetGuide::nearest);
}

HS_REGISTER(TargetGuide);

}  // namespace hs::game
