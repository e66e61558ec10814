#pragma once
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/JointSpring.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"

namespace hs {

class Rigidbody;
struct RaycastHit;

// A raycast wheel of the attached Rigidbody. Each fixed step it casts a ray down its local -Y
// from `center` (the fully compressed wheel centre), pushes the body up with the suspension,
// applies rolling and sideways friction at the contact and spins under motor and brake torque.
// It has no collision volume of its own.
class WheelCollider final : public Collider {
  HS_COMPONENT(WheelCollider)

 public:
  // Spin and friction are integrated in this many substeps per fixed step (their coupling is stiff).
  static constexpr int kSubsteps = 4;

  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float mass() const { return mass_; }
  void SetMass(float mass) { mass_ = mass; }
  float suspensionDistance() const { return suspensionDistance_; }
  void SetSuspensionDistance(float distance) { suspensionDistance_ = distance; }
  JointSpring suspensionSpring() const { return spring_; }
  void SetSuspensionSpring(const JointSpring& spring) { spring_ = spring; }
  // Measured up from the base of the resting wheel.
  float forceAppPointDistance() const { return forceAppPointDistance_; }
  void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
  float wheelDampingRate() const { return dampingRate_; }
  void SetWheelDampingRate(float rate) { dampingRate_ = rate; }
  WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
  void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
  WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
  void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }

  // N·m, signed (negative drives backwards); never use it to brake.
  float motorTorque() const { return motorTorque_; }
  void SetMotorTorque(float torque) { motorTorque_ = torque; }
  // N·m, clamped to ≥ 0.
  float brakeTorque() const { return brakeTorque_; }
  void SetBrakeTorque(float torque);
  // Degrees about the wheel's up axis; positive steers right.
  float steerAngle() const { return steerAngle_; }
  void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

  float rpm() const;
  bool isGrounded() const { return grounded_; }
  // The contact of the last step; false (and `hit` untouched) while airborne.
  bool GetGroundHit(WheelHit& hit) const;
  // Where the wheel is drawn: its centre at the current compression, turned by steer and spin.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  // How far the suspension is compressed, 0 .. suspensionDistance.
  float compression() const { return compression_; }

  ColliderShape shape() const override { return {}; }
  void OnDisable() override;

  // Engine side: one fixed step of length dt, before the world steps the bodies.
  void Simulate(float dt);

  static void Describe(TypeBuilder<WheelCollider>& b);

 private:
  struct Frame;
  Frame MakeFrame() const;
  void Airborne(float dt);
  float Suspension(float compression, float dt);
  Vector3 Friction(const Frame& f, const RaycastHit& ray, const Vector3& at, float load, Rigidbody& body, float dt);
  float SpinAndFriction(float dt, float vLong, float load, float& forwardSlip);
  float MassShare(const Vector3& at, const Vector3& axis) const;
  static float WithinStop(float force, float slidingSpeed, float massShare, float dt);

  Vector3 center_;
  float radius_ = 0.5f;
  float mass_ = 20.f;
  float suspensionDistance_ = 0.3f;
  JointSpring spring_;
  float forceAppPointDistance_ = 0.f;
  float dampingRate_ = 0.25f;
  WheelFrictionCurve forwardFriction_ = WheelFrictionCurve::Forward();
  WheelFrictionCurve sidewaysFriction_ = WheelFrictionCurve::Sideways();
  float motorTorque_ = 0.f;
  float brakeTorque_ = 0.f;
  float steerAngle_ = 0.f;

  float omega_ = 0.f;      // spin, rad/s
  float spinAngle_ = 0.f;  // degrees, for the drawn pose
  float compression_ = 0.f;
  bool hadContact_ = false;  // the damper needs the previous compression
  bool grounded_ = false;
  WheelHit hit_;
};

}  // namespace hs
