#pragma once
#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

// The base of the game's camera rigs. A rig is an object with a pivot child that holds the
// camera (rig -> pivot -> camera). It follows a target, by default the object tagged "Player"
// (looked up again whenever the target is gone or inactive), stepping once per late frame or
// once per physics step. Subclasses give the following its feel by overriding FollowTarget;
// the base itself puts the rig on the target, and turns it to the target's heading when
// `followHeading` is set. After each step the camera is pulled in along its pivot's view line
// wherever the line would end below the target's feet (plus `viewClearance`) or behind a collider
// of `lineOfSightMask`, so no tilt shows the ground from below or the inside of a wall.
class CameraRig : public Behaviour {
  HS_COMPONENT(CameraRig)

 public:
  enum class UpdateType { LateUpdate, FixedUpdate };

  Ref<Transform> target;
  bool autoTargetPlayer = true;
  UpdateType updateType = UpdateType::LateUpdate;
  bool followHeading = false;
  // Layers whose colliders the camera keeps in front of (none by default); the target's own are skipped.
  uint32_t lineOfSightMask = 0;
  // Room kept between the camera and the ground or a wall, for the near plane.
  float viewClearance = 0.3f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // The camera's transform (the first camera below the rig) and its parent, the pivot.
  Transform* cameraTransform() const { return cam_.get(); }
  Transform* pivot() const { return pivot_.get(); }

  static void Describe(TypeBuilder<CameraRig>& b);

 protected:
  // One step of following with the step's time.
  virtual void FollowTarget(float deltaTime);
  void FindAndTargetPlayer();

 private:
  void Step(float deltaTime);
  void KeepViewClear();
  float SightReach(const Vector3& from, const Vector3& direction, float distance) const;

  Ref<Transform> cam_;
  Ref<Transform> pivot_;
  // The camera's place under its pivot as built: the farthest it is ever put.
  Vector3 restLocal_;
};

}  // namespace hs
