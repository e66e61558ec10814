#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class WheelCollider;
}  // namespace hs

namespace hs::game {

// Drives the skateboard through its four wheels from the vertical and horizontal axes: rear
// wheels push, front wheels steer, and the rear wheels brake whenever no throttle is given. At
// start it hands its front-left wheel to the rule detector on its object.
class SkateBoardWheels : public Behaviour {
  HS_COMPONENT(SkateBoardWheels)

 public:
  float MotorForce = 0;
  float SteerForce = 0;
  float BreakForce = 0;
  Ref<WheelCollider> FR_L_Wheel;
  Ref<WheelCollider> FR_R_Wheel;
  Ref<WheelCollider> RE_L_Wheel;
  Ref<WheelCollider> RE_R_Wheel;

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<SkateBoardWheels>& b);
};

}  // namespace hs::game
