/*
 * Copies the target's ground position and heading to the camera each frame, and leaves the camera
 * where it is while there is no target.
 */
#include "minimap/MinimapCameraMover.h"

#include "base/Constants.h"

namespace hs::game {

void MinimapCameraMover::Update() {
  if (!targetPlayer) return;
  const Vector3 target = targetPlayer->position();
  transform()->SetPosition({target.x, Constants::miniMapCameraYaxisOffset, target.z});
  // A pitch of 90 looks straight down; only the yaw is taken over, so a leaning or climbing target
  // doesn't tilt the map.
  transform()->SetEulerAngles({90, targetPlayer->eulerAngles().y, 0});
}

void MinimapCameraMover::Describe(TypeBuilder<MinimapCameraMover>& b) {
  b.Field("targetPlayer", &MinimapCameraMover::targetPlayer);
}

HS_REGISTER(MinimapCameraMover);

}  // namespace hs::game
