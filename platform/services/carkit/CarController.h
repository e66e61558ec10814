#pragma once
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Rigidbody;
class WheelCollider;

// Drives a car body on its wheel colliders: motor torque on the driven wheels, steering on the
// front ones, brakes on all. The top speed is a hard cap on the body (it never moves faster).
// Speeds are in km/h, the kit's unit.
class CarController final : public Behaviour {
  HS_COMPONENT(CarController)

 public:
  struct Spec {
    Vector3 bodySize{1.8f, 1.2f, 4.2f};
    float mass = 1200;
    float wheelRadius = 0.35f;
    bool allWheelDrive = false;  // otherwise the front wheels drive
  };
  // Puts a car together on `car`: body, box collider, four wheels at the corners and this
  // controller. For scene builders and tests.
  static CarController* Assemble(GameObject* car, const Spec& spec);

  float maxSpeed() const { return maxSpeed_; }
  void SetMaxSpeed(float kmh);
  float currentSpeed() const;
  float maxSteerAngle() const { return maxSteerAngle_; }
  void SetMaxSteerAngle(float degrees) { maxSteerAngle_ = degrees; }
  float maxMotorTorque() const { return maxMotorTorque_; }
  void SetMaxMotorTorque(float torque) { maxMotorTorque_ = torque; }
  float maxBrakeTorque() const { return maxBrakeTorque_; }
  void SetMaxBrakeTorque(float torque) { maxBrakeTorque_ = torque; }
  Rigidbody* body() const { return body_; }

  // steering in [-1, 1] (positive right), accel, brake and handbrake in [0, 1].
  void Move(float steering, float accel, float brake, float handbrake);

  // Cheap driving for cars nobody is watching: the body turns kinematic, the wheels stop, and
  // Glide moves the car along the ground instead of Move. Speed and heading carry over both ways.
  // A gliding car goes through other bodies; it keeps gliding while one stands inside it, since the
  // physics would throw the two apart, onto each other or into the road.
  bool simplified() const { return simplified_; }
  void SetSimplified(bool simplified);
  // One physics step of cheap driving: heads for `target`, speeding up or braking towards
  // `wantedKmh` (never above the top speed) and turning no tighter than a real car would.
  void Glide(const Vector3& target, float wantedKmh);

  void Awake() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<CarController>& b);

 private:
  struct Wheel {
    Ref<WheelCollider> collider;
    bool front = false;
    bool driven = false;
  };
  void FindWheels();
  bool Crowded() const;

  Ref<Rigidbody> body_;
  std::vector<Wheel> wheels_;
  bool allWheelDrive_ = false;
  float maxSpeed_ = 40.f;
  float maxSteerAngle_ = 30.f;
  float maxMotorTorque_ = 1600.f;  // shared by the driven wheels
  float maxBrakeTorque_ = 1500.f;  // per wheel
  bool simplified_ = false;
  float glideSpeed_ = 0;  // km/h, while simplified
};

}  // namespace hs
