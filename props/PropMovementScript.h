#pragma once
#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// A prop that travels to a target position (and/or turns to a target rotation) and, once there,
// jumps back to where it started, over and over.
class PropMovementScript : public Behaviour {
  HS_COMPONENT(PropMovementScript)

 public:
  static constexpr float kMinimumThreshold = 0.15f;

  float TrahsHold = 0;  // arrival tolerance per axis
  bool isMoving = false;
  Vector3 targetPosition;
  float speed = 0;  // units per second
  bool isRotating = false;
  Vector3 targetRotation;  // Euler angles in degrees
  float speedRotation = 0;
  Vector3 startPosition;
  Vector3 startRotation;

  void Start() override;
  void Update() override;

  // Turns `current` towards `target` by at most `maxRadians` of angle and changes its length by
  // at most `maxLength`.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLength);

  static void Describe(TypeBuilder<PropMovementScript>& b);

 private:
  bool Arrived(Vector3 value, Vector3 target) const;
  void Move();
  void Turn();
};

}  // namespace hs::game
