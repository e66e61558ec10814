/*
 * Moves a prop towards a target position, turns it towards a target rotation, or both, and puts it
 * back at its start once every axis is within tolerance. Start records the world position and
 * local Euler angles that the jumps return to, so it has to run before Update. Both motions share
 * one tolerance, read as units for the position and as degrees for the rotation.
 */
#include "props/PropMovementScript.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

void PropMovementScript::Start() {
  startPosition = transform()->position();
  startRotation = transform()->localEulerAngles();
  // Arrived compares with a strict less-than, so a tolerance of 0 would never be met and the prop
  // would stay at its target.
  if (TrahsHold < kMinimumThreshold) TrahsHold = kMinimumThreshold;
}

void PropMovementScript::Update() {
  if (isMoving) Move();
  if (isRotating) Turn();
}

bool PropMovementScript::Arrived(Vector3 value, Vector3 target) const {
  return std::fabs(value.x - target.x) < TrahsHold && std::fabs(value.y - target.y) < TrahsHold &&
         std::fabs(value.z - target.z) < TrahsHold;
}

void PropMovementScript::Move() {
  const Vector3 p = Vector3::MoveTowards(transform()->position(), targetPosition, speed * Time::deltaTime());
  // The arriving step itself is not shown: the prop jumps to the start from the position before
  // it.
  transform()->SetPosition(Arrived(p, targetPosition) ? startPosition : p);
}

void PropMovementScript::Turn() {
  // The Euler angles are treated as a plain vector. speedRotation is how many radians its
  // direction may turn per second, while its length may change by 1 per frame whatever the frame
  // time.
  const Vector3 r =
      RotateTowards(transform()->localEulerAngles(), targetRotation, speedRotation * Time::deltaTime(), 1);
  transform()->SetLocalEulerAngles(Arrived(r, targetRotation) ? startRotation : r);
}

Vector3 PropMovementScript::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLength) {
  const float from = current.magnitude(), to = target.magnitude();
  // Without a direction on either side there is no angle to turn through: move straight.
  if (from < 1e-6f || to < 1e-6f) return Vector3::MoveTowards(current, target, maxLength);
  const Vector3 a = current / from, b = target / to;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  const float angle = std::acos(Mathf::Clamp(Vector3::Dot(a, b), -1.f, 1.f));
  const float length = Mathf::MoveTowards(from, to, maxLength);
  // Taking the target's direction once it is within reach prevents overshooting.
  if (angle <= maxRadians || angle < 1e-6f) return b * length;
  // Turn within the plane of the two directions (any perpendicular one when they are opposite).
  Vector3 axis = Vector3::Cross(a, b);
  // Up replaces right when a lies close to the X axis, where a cross product with right would
  // vanish too.
  if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::right : Vector3::up);
  return (Quaternion::AngleAxis(maxRadians * Mathf::Rad2Deg, axis.normalized()) * a) * length;
}

void PropMovementScript::Describe(TypeBuilder<PropMovementScript>& b) {
  using T = PropMovementScript;
  b.Field("TrahsHold", &T::TrahsHold);
  b.Field("isMoving", &T::isMoving);
  b.Field("targetPosition", &T::targetPosition);
  b.Field("speed", &T::speed);
  b.Field("isRotating", &T::isRotating);
  b.Field("targetRotation", &T::targetRotation);
  b.Field("speedRotation", &T::speedRotation);
  b.Field("startPosition", &T::startPosition);
  b.Field("startRotation", &T::startRotation);
}

HS_REGISTER(PropMovementScript);

}  // namespace hs::game
