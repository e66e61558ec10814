/*
 * Keeps a static list of icon copies and their owners, and moves the copies over the panel once
 * per frame. Registration and removal are static and need no panel object; a new icon gets its
 * place at the next LateUpdate. Entries whose objects have gone are skipped while drawing and
 * dropped at the next registration.
 */
#include "minimap/MiniMapController.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace hs::game {

void MiniMapController::RegistermapObjects(GameObject* owner, Image* icon) {
  // A missing icon is accepted quietly, as TargetGuide passes null for a target that has none.
  // Duplicates are not checked: registering an owner twice gives it two icons, and
  // RemovemapObjects takes both away.
  if (!owner || !icon) return;
  // Entries outlive their scene (the list is shared); drop those whose objects are gone.
  std::erase_if(mapObjects, [](const MapObject& entry) { return !entry.icon || !entry.owner; });
  GameObject* copy = GameObject::Create(icon->gameObject()->name() + "_" + owner->name(), icon->transform()->parent());
  auto* layout = copy->AddComponent<RectTransform>();
  if (const auto* from = icon->GetComponent<RectTransform>()) layout->CopyFrom(*from);
  auto* image = copy->AddComponent<Image>();
  image->CopyFrom(*icon);
  copy->SetActive(true);
  mapObjects.push_back({image, owner});
}

void MiniMapController::RemovemapObjects(GameObject* owner) {
  std::erase_if(mapObjects, [owner](const MapObject& entry) {
    if (entry.owner.get() != owner) return false;
    // The icon may already be gone with its scene, but the entry is still erased.
    if (entry.icon) Object::Destroy(entry.icon->gameObject());
    return true;
  });
}

// The minimap camera is moved in Update, so drawing here uses its position from the same frame.
void MiniMapController::LateUpdate() { DrawMapIcons(); }

void MiniMapController::DrawMapIcons() {
  auto* panel = GetComponent<RectTransform>();
  if (!mapCamera || !panel) return;
  const auto corners = panel->GetWorldCorners();
  // Corners run clockwise from the bottom left: 0 is bottom left, 1 top left, 2 top right.
  const float left = corners[0].x, bottom = corners[0].y, top = corners[1].y, right = corners[2].x;
  const float width = right - left, height = top - bottom;
  for (const MapObject& entry : mapObjects) {
    if (!entry.icon || !entry.owner) continue;
    const Vector3 v = mapCamera->WorldToViewportPoint(entry.owner->transform()->position());
    entry.icon->transform()->SetParent(transform(), false);
    // With left 100, width 300 and iconSpread 1, a viewport x of 0.5 lands at 250; 1.2 would give
    // 460 and is held at the right edge, 400.
    const float x = Mathf::Clamp(v.x * width / iconSpread + left, left, right);
    const float y = Mathf::Clamp(v.y * height / iconSpread + bottom, bottom, top);
    if (auto* place = entry.icon->GetComponent<RectTransform>()) place->SetScreenPosition({x, y});
  }
}

void MiniMapController::Describe(TypeBuilder<MiniMapController>& b) {
  b.Field("mapCamera", &MiniMapController::mapCamera);
  b.Field("playerPos", &MiniMapController::playerPos);
  b.Field("iconSpread", &MiniMapController::iconSpread);
  b.Field("mapObjects", &mapObjects);
  b.Op("RegistermapObjects", &MiniMapController::RegistermapObjects);
  b.Op("RemovemapObjects", &MiniMapController::RemovemapObjects);
}

HS_REGISTER(MiniMapController);

}  // namespace hs::game
