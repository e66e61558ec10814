/*
 * Adds one more fixed turn to the local rotation each frame. The axis is normalized, so only its
 * direction counts: (0, 2, 0) turns the object just as (0, 1, 0) does.
 */
#include "props/RotatingScript.h"

#include "platform/math/Quaternion.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

void RotatingScript::Start() { _currentRotation = transform()->eulerAngles(); }

void RotatingScript::Update() {
  const Vector3 axis(xRotation, yRotation, zRotation);
  // A zero axis has no direction to normalize, so the object stands still.
  if (axis.sqrMagnitude() == 0) return;
  const Quaternion turn = Quaternion::AngleAxis(SpeedRotation, axis.normalized());
  // Multiplying on the right applies the turn in the object's own frame.
  transform()->SetLocalRotation(transform()->localRotation() * turn);
}

void RotatingScript::Describe(TypeBuilder<RotatingScript>& b) {
  using T = RotatingScript;
  b.Field("xRotation", &T::xRotation);
  b.Field("yRotation", &T::yRotation);
  b.Field("zRotation", &T::zRotation);
  b.Field("SpeedRotation", &T::SpeedRotation);
  b.Field("_currentRotation", &T::_currentRotation);
}

HS_REGISTER(RotatingScript);

}  // namespace hs::game
