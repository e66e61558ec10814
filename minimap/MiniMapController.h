#pragma once

#include <vector>

#include "base/GameNamespace.h"
#include "minimap/MapObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The icon registry of the minimap panel it sits on: every registered object gets a copy of its
// icon, placed where the minimap camera sees the object and held at the panel's edge when the
// camera does not see it.
class MiniMapController : public Behaviour {
  HS_COMPONENT(MiniMapController)

 public:
  Ref<Camera> mapCamera;
  // The player (not used in the placement).
  Ref<GameObject> playerPos;
  // How much of the panel one viewport spans is width / iconSpread. A panel that shows the map
  // camera's whole view uses 1.
  float iconSpread = 1.5f;

  static inline std::vector<MapObject> mapObjects;

  // Adds a copy of `icon` standing for `owner`.
  static void RegistermapObjects(GameObject* owner, Image* icon);
  // Removes every icon standing for `owner`, and destroys its copy.
  static void RemovemapObjects(GameObject* owner);

  void LateUpdate() override;
  void DrawMapIcons();

  static void Describe(TypeBuilder<MiniMapController>& b);
};

}  // namespace hs::game
