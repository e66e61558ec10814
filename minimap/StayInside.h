#pragma once

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// A minimap marker, the child of the object it marks: it stays above its owner and, when the
// owner is far away, is held on a sphere around the minimap camera's point so that the map
// still shows which way the owner lies.
class StayInside : public Behaviour {
  HS_COMPONENT(StayInside)

 public:
  static constexpr const char* kCameraTag = "MiniMapCamera";
  static constexpr float kMapRadius = 77.5f;

  // The object tagged kCameraTag, set every frame: the tagged object found once is kept until it
  // is destroyed, switched off or untagged, and only then looked up again.
  Ref<Transform> MinimapCam;
  // The centre of the holding sphere: the camera's point, a little lowered.
  Vector3 centerPosition;
  float MinimapSize = kMapRadius;

  void Update() override;
  // After every object has moved this frame, so the camera and the owner are where they end up.
  void LateUpdate() override;

  static void Describe(TypeBuilder<StayInside>& b);

 private:
  GameObject* Camera();

  Ref<GameObject> camera_;
  bool reportedNoCamera_ = false;
};

}  // namespace hs::game
