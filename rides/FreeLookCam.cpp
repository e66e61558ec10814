/*
 * Turns the rig and its pivot from the shared touchLook drag and moves the rig towards its target.
 * Each Update adds the sideways drag to a running look angle, works out the tilt, and rebuilds
 * both target rotations from those angles before applying them, at once or eased. touchLook is
 * read and not cleared here, so its writer must set it to zero when the drag ends.
 */
#include "rides/FreeLookCam.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

void FreeLookCam::Awake() {
  CameraRig::Awake();
  m_PivotEulers = pivot()->eulerAngles();
  m_PivotTargetRot = pivot()->localRotation();
  m_TransformTargetRot = transform()->localRotation();
}

void FreeLookCam::Update() { HandleRotationMovement(); }

float FreeLookCam::TiltFor(float v) const {
  // The tilt accumulates: with the default settings a drag of y 20 gives v 1 and lowers the angle
  // by 1.5 degrees, held within -45 to 75.
  if (!m_VerticalAutoReturn) return Mathf::Clamp(m_TiltAngle - v * m_TurnSpeed, -m_TiltMin, m_TiltMax);
  // With auto return the tilt follows v alone, so it goes back to 0 once the drag stops.
  return v > 0 ? Mathf::Lerp(0, -m_TiltMin, v) : Mathf::Lerp(0, m_TiltMax, -v);
}

void FreeLookCam::HandleRotationMovement() {
  if (Time::timeScale() == 0) return;
  m_LookAngle += touchLook.x * touchSensitivity * m_TurnSpeed;
  m_TransformTargetRot = Quaternion::Euler(0, m_LookAngle, 0);
  m_TiltAngle = TiltFor(touchLook.y * touchSensitivity);
  m_PivotTargetRot = Quaternion::Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
  if (m_TurnSmoothing > 0) {
    // The share of the remaining turn made this frame, not a fixed angle.
    const float t = m_TurnSmoothing * Time::deltaTime();
    pivot()->SetLocalRotation(Quaternion::Slerp(pivot()->localRotation(), m_PivotTargetRot, t));
    transform()->SetLocalRotation(Quaternion::Slerp(transform()->localRotation(), m_TransformTargetRot, t));
    return;
  }
  pivot()->SetLocalRotation(m_PivotTargetRot);
  transform()->SetLocalRotation(m_TransformTargetRot);
}

void FreeLookCam::FollowTarget(float deltaTime) {
  if (!target) return;
  transform()->SetPosition(Vector3::Lerp(transform()->position(), target->position(), deltaTime * m_MoveSpeed));
}

void FreeLookCam::Describe(TypeBuilder<FreeLookCam>& b) {
  using F = FreeLookCam;
  b.Base<CameraRig>();
  b.Field("touchLook", &touchLook);
  b.Field("m_MoveSpeed", &F::m_MoveSpeed);
  b.Field("m_TurnSpeed", &F::m_TurnSpeed);
  b.Field("m_TurnSmoothing", &F::m_TurnSmoothing);
  b.Field("m_TiltMax", &F::m_TiltMax);
  b.Field("m_TiltMin", &F::m_TiltMin);
  b.Field("touchSensitivity", &F::touchSensitivity);
  b.Field("m_LockCursor", &F::m_LockCursor);
  b.Field("m_VerticalAutoReturn", &F::m_VerticalAutoReturn);
  b.Field("lockForTouch", &F::lockForTouch);
  b.Field("m_LookAngle", &F::m_LookAngle);
  b.Field("m_TiltAngle", &F::m_TiltAngle);
  b.Field("m_PivotEulers", &F::m_PivotEulers);
  b.Field("m_PivotTargetRot", &F::m_PivotTargetRot);
  b.Field("m_TransformTargetRot", &F::m_TransformTargetRot);
}

HS_REGISTER(FreeLookCam);

}  // namespace hs::game
