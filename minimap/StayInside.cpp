/*
 * Puts a marker over its parent each frame, then pulls it back to a sphere around the camera's
 * point if it lies too far out. Update finds the camera and sets the unclamped position;
 * LateUpdate refreshes the centre and clamps, so it relies on Update having run first.
 */
#include "minimap/StayInside.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace hs::game {

void StayInside::Update() {
  // Overwrites any other value every frame.
  MinimapSize = kMapRadius;
  GameObject* camera = Camera();
  MinimapCam = camera ? camera->transform() : nullptr;
  // The flag is never reset, so the warning comes once per marker.
  if (!MinimapCam && !reportedNoCamera_) {
    reportedNoCamera_ = true;
    Log::Warning("StayInside on " + name() + ": no object tagged \"" + kCameraTag +
                 "\"; the marker keeps its last centre");
  }
  const Transform* owner = transform()->parent();
  if (!owner) return;
  const Vector3 above = owner->position();
  transform()->SetPosition({above.x, transform()->position().y, above.z});
}

GameObject* StayInside::Camera() {
  GameObject* kept = camera_.get();
  if (kept && kept->activeInHierarchy() && kept->CompareTag(kCameraTag)) return kept;
  // While no tagged object exists, this search runs again on each call.
  camera_ = GameObject::FindWithTag(kCameraTag);
  return camera_.get();
}

void StayInside::LateUpdate() {
  // Without a camera the last centre stays as it was; lowering it again every frame would sink it.
  if (MinimapCam) centerPosition = MinimapCam->localPosition() - Vector3(0, 0.5f, 0);
  const Vector3 offset = transform()->position() - centerPosition;
  const float distance = offset.magnitude();
  if (distance <= MinimapSize) return;
  // Scaling keeps the direction: at distance 155 the offset is multiplied by 77.5 / 155 = 0.5.
  transform()->SetPosition(centerPosition + offset * (MinimapSize / distance));
}

void StayInside::Describe(TypeBuilder<StayInside>& b) {
  b.Field("MinimapCam", &StayInside::MinimapCam);
  b.Field("centerPosition", &StayInside::centerPosition);
  b.Field("MinimapSize", &StayInside::MinimapSize);
}

HS_REGISTER(StayInside);

}  // namespace hs::game
