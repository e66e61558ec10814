#pragma once

#include <vector>

#include "base/GameNamespace.h"
#include "minimap/MinimapCameraMover.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hs::game {

// Shows the player the way: every active target (an offered pickup point, the open end point)
// gets an icon on the minimap panel while it is active, and while the nearest active target is
// off the screen an arrow at the screen's edge points to it with its distance (not while the
// game time is stopped).
class TargetGuide : public Behaviour {
  HS_COMPONENT(TargetGuide)

 public:
  // The objects worth going to; the active ones count.
  std::vector<Ref<GameObject>> targets;
  // By target: the icon copied for it while it is active (the templates stay hidden).
  std::vector<Ref<Image>> icons;
  // Follows what the player moves with.
  Ref<MinimapCameraMover> mapMover;
  // The arrow's holder (moved to the screen edge), the pointer turned in it, and the distance.
  Ref<GameObject> arrow;
  Ref<RectTransform> pointer;
  Ref<Text> distanceText;
  // The current target, or none.
  Ref<GameObject> nearest;

  void LateUpdate() override;

  static void Describe(TypeBuilder<TargetGuide>& b);

 private:
  void TrackIcons();
  GameObject* Nearest(Vector3 from) const;
  void PointAt(GameObject* target, Vector3 from);
  std::vector<GameObject*> marked_;
};

}  // namespace hs::game
