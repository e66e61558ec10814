/*
 * Moves the rig after its target in one of two callbacks, picked by updateType, so a frame doesn't
 * step it twice. Both lead to Step, which replaces a lost target before calling FollowTarget.
 */
#include "platform/services/character/CameraRig.h"

#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs {

HS_REGISTER(CameraRig);

void CameraRig::Awake() {
  Camera* camera = GetComponentInChildren<Camera>(true);
  if (!camera) return;
  cam_ = camera->transform();
  // A camera without a parent acts as its own pivot.
  pivot_ = cam_->parent() ? cam_->parent() : cam_.get();
}

void CameraRig::Start() {
  if (autoTargetPlayer && !target) FindAndTargetPlayer();
}

void CameraRig::FixedUpdate() {
  if (updateType == UpdateType::FixedUpdate) Step(Time::deltaTime());
}

void CameraRig::LateUpdate() {
  if (updateType == UpdateType::LateUpdate) Step(Time::deltaTime());
}

void CameraRig::Step(float deltaTime) {
  const bool lost = !target || !target->gameObject()->activeInHierarchy();
  // If no player is found the old target stays, so an inactive one is still followed.
  if (autoTargetPlayer && lost) FindAndTargetPlayer();
  if (target) FollowTarget(deltaTime);
}

void CameraRig::FollowTarget(float) {
  transform()->SetPosition(target->position());
  // Taking the yaw alone keeps the rig level when the target tilts.
  if (followHeading) transform()->SetRotation(Quaternion::Euler(0, target->eulerAngles().y, 0));
}

void CameraRig::FindAndTargetPlayer() {
  GameObject* player = GameObject::FindWithTag("Player");
  if (player) target = player->transform();
}

void CameraRig::Describe(TypeBuilder<CameraRig>& b) {
  b.Field("target", &CameraRig::target);
  b.Field("autoTargetPlayer", &CameraRig::autoTargetPlayer);
  b.Field("updateType", &CameraRig::updateType);
  b.Field("followHeading", &CameraRig::followHeading);
}

}  // namespace hs
