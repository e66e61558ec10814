#pragma once

#include "base/GameNamespace.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Registry.h"
#include "platform/services/character/CameraRig.h"

namespace hs::game {

// The walking player's camera rig: follows its target and turns with the touch-look drag, the
// rig about the vertical axis for sideways drags and its pivot in tilt for vertical ones.
class FreeLookCam : public CameraRig {
  HS_COMPONENT(FreeLookCam)

 public:
  // The drag of this frame, in screen pixels, written by the touch field.
  static inline Vector2 touchLook;

  float m_MoveSpeed = 1.0f;
  float m_TurnSpeed = 1.5f;
  float m_TurnSmoothing = 0.0f;
  float m_TiltMax = 75.0f;
  float m_TiltMin = 45.0f;
  float touchSensitivity = 0.05f;
  bool m_LockCursor = false;
  bool m_VerticalAutoReturn = false;
  bool lockForTouch = false;
  float m_LookAngle = 0;
  float m_TiltAngle = 0;
  Vector3 m_PivotEulers;
  Quaternion m_PivotTargetRot;
  Quaternion m_TransformTargetRot;

  void Awake() override;
  void Update() override;

  static void Describe(TypeBuilder<FreeLookCam>& b);

 protected:
  void FollowTarget(float deltaTime) override;

 private:
  void HandleRotationMovement();
  float TiltFor(float v) const;
};

}  // namespace hs::game
