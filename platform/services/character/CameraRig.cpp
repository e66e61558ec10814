/*
 * Keeps a camera rig on its target and shortens the camera's offset when the ground or a collider
 * is in the way. Awake records the camera, its pivot and its offset at rest, which later steps
 * scale but never change. LateUpdate or FixedUpdate, as updateType selects, runs Step, which
 * re-finds a lost target, follows it, then clears the view.
 */
#include "platform/services/character/CameraRig.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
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
  pivot_ = cam_->parent() ? cam_->parent() : cam_.get();
  // A camera that is its own pivot gets a zero offset, so KeepViewClear returns early and never
  // moves it.
  restLocal_ = cam_ == pivot_ ? Vector3::zero : cam_->localPosition();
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
  // A failed search keeps the old target, so an inactive one is still followed; only a null target
  // ends the step.
  if (autoTargetPlayer && lost) FindAndTargetPlayer();
  if (!target) return;
  // Following comes first because the view check reads the pivot's world position, which moves
  // with the rig.
  FollowTarget(deltaTime);
  KeepViewClear();
}

void CameraRig::KeepViewClear() {
  const float distance = restLocal_.magnitude();
  if (!cam_ || distance <= 0) return;
  const Vector3 from = pivot_->position();
  const Vector3 direction = (pivot_->TransformPoint(restLocal_) - from).normalized();
  float reach = SightReach(from, direction, distance);
  // Looking up swings the camera down behind the target: it stops above the target's feet.
  const float floor = target->position().y + viewClearance;
  // With the pivot at height 1.5, floor 0.3 and direction.y -0.6, reach is at most 1.2 / 0.6 = 2.
  if (direction.y < 0) reach = Mathf::Min(reach, Mathf::Max(0.f, (from.y - floor) / -direction.y));
  // Scaling the rest offset, not the current one, lets the camera return to full distance once the
  // view clears.
  cam_->SetLocalPosition(restLocal_ * (reach / distance));
}

float CameraRig::SightReach(const Vector3& from, const Vector3& direction, float distance) const {
  if (lineOfSightMask == 0) return distance;
  float reach = distance;
  for (const RaycastHit& hit :
       Physics::RaycastAll(from, direction, distance, lineOfSightMask, QueryTriggerInteraction::Ignore)) {
    const Transform* owner = hit.collider ? hit.collider->transform() : nullptr;
    if (owner && (owner == target.get() || owner->IsChildOf(target.get()))) continue;
    // The minimum makes hit order irrelevant; a hit nearer than viewClearance gives 0, putting the
    // camera at the pivot.
    reach = Mathf::Min(reach, Mathf::Max(0.f, hit.distance - viewClearance));
  }
  return reach;
}

void CameraRig::FollowTarget(float) {
  transform()->SetPosition(target->position());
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
  b.Field("lineOfSightMask", &CameraRig::lineOfSightMask);
  b.Field("viewClearance", &CameraRig::viewClearance);
}

}  // namespace hs
