/*
 * Reads the two input axes each frame and writes motor, steering and brake values straight to the
 * wheels, keeping no state between frames. Start passes the front-left wheel to an
 * IllegalRideDetection on the same object, if there is one.
 */
#include "rides/SkateBoardWheels.h"

#include "law/IllegalRideDetection.h"
#include "platform/input/Input.h"
#include "platform/physics/WheelCollider.h"

namespace hs::game {

void SkateBoardWheels::Start() {
  auto* detection = GetComponent<IllegalRideDetection>();
  if (!detection) return;
  detection->wheelCol = FR_L_Wheel;
  detection->isColliderAssinged = true;
}

void SkateBoardWheels::Update() {
  const float v = Input::GetAxis("Vertical");
  const float h = Input::GetAxis("Horizontal");
  RE_L_Wheel->SetMotorTorque(v * MotorForce);
  RE_R_Wheel->SetMotorTorque(v * MotorForce);
  FR_L_Wheel->SetSteerAngle(h * SteerForce);
  FR_R_Wheel->SetSteerAngle(h * SteerForce);
  // The brakes apply at exactly zero input; a v of 0.1 already releases them and gives a tenth of
  // MotorForce.
  const float brake = v == 0 ? BreakForce : 0;
  RE_L_Wheel->SetBrakeTorque(brake);
  RE_R_Wheel->SetBrakeTorque(brake);
}

void SkateBoardWheels::Describe(TypeBuilder<SkateBoardWheels>& b) {
  using S = SkateBoardWheels;
  b.Field("MotorForce", &S::MotorForce);
  b.Field("SteerForce", &S::SteerForce);
  b.Field("BreakForce", &S::BreakForce);
  b.Field("FR_L_Wheel", &S::FR_L_Wheel);
  b.Field("FR_R_Wheel", &S::FR_R_Wheel);
  b.Field("RE_L_Wheel", &S::RE_L_Wheel);
  b.Field("RE_R_Wheel", &S::RE_R_Wheel);
}

HS_REGISTER(SkateBoardWheels);

}  // namespace hs::game
