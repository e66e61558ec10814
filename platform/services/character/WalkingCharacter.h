#pragma once
#include <string>

#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Rigidbody;

// The player on foot: a capsule with a kinematic body, tagged "Player" and on the Ignore Raycast
// layer, moved over the ground by the on-screen stick's virtual axes and the "Horizontal" and
// "Vertical" input axes, relative to the camera's heading. Input below `runThreshold` walks at `walkSpeed`, at or above
// it runs at `runSpeed`. It turns to face where it goes and stops at solid colliders instead of passing through them
// (triggers do not stop it).
class WalkingCharacter final : public Behaviour {
  HS_COMPONENT(WalkingCharacter)

 public:
  static constexpr float kCapsuleRadius = 0.35f;
  static constexpr float kCapsuleHeight = 1.8f;

  float walkSpeed = 2.f;      // m/s
  float runSpeed = 5.f;       // m/s
  float runThreshold = 0.9f;  // input length from which the character runs
  float deadZone = 0.1f;      // input length below which it stands still
  float turnSpeed = 720.f;    // degrees per second
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  // Whose heading "forward" means; the main camera when unset.
  Ref<Transform> cameraTransform;

  // Adds the capsule and the kinematic body when missing, tags the object "Player" and puts it
  // on the Ignore Raycast layer.
  void Awake() override;
  void FixedUpdate() override;

  // The world velocity the character moved with in the last step.
  Vector3 velocity() const { return velocity_; }
  bool isRunning() const { return running_; }

  static void Describe(TypeBuilder<WalkingCharacter>& b);

 private:
  // The input of this step: x sideways, z forwards, at most 1 long.
  Vector3 ReadInput() const;
  Vector3 WorldDirection(const Vector3& input) const;
  // Shortens a step so that the capsule stops at (and slides along) solid colliders.
  Vector3 ClearPath(const Vector3& from, const Vector3& step) const;
  void Face(const Vector3& direction, float deltaTime);

  Ref<Rigidbody> body_;
  Vector3 velocity_;
  bool running_ = false;
};

}  // namespace hs
