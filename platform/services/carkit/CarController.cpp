/*
 * Runs a car in one of two modes that share a speed cap. In full physics, Move turns pedal and
 * steering input into wheel torques and angles; when simplified, Glide moves a kinematic body step
 * by step from its own stored speed. SetSimplified switches between them and hands the speed
 * across, so currentSpeed stays continuous. Both modes need the body found in Awake, and Move also
 * needs the wheel list built by FindWheels.
 */
#include "platform/services/carkit/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Time.h"

namespace hs {

HS_REGISTER(CarController);

namespace {

constexpr float kKmhPerMs = 3.6f;
// Cheap driving: how hard the car speeds up and brakes (km/h per second), and its tightest turn.
constexpr float kGlideAccel = 18.f;
constexpr float kGlideBrake = 45.f;
constexpr float kGlideTurnRadius = 6.f;

}  // namespace

CarController* CarController::Assemble(GameObject* car, const Spec& spec) {
  auto* box = car->AddComponent<BoxCollider>();
  box->SetSize(spec.bodySize);
  // The body rides above its wheels: the colliders' centres sit at the body's lower edge.
  box->SetCenter(Vector3(0, spec.bodySize.y * 0.5f, 0));
  auto* body = car->AddComponent<Rigidbody>();
  body->SetMass(spec.mass);
  body->SetCenterOfMass(Vector3(0, spec.bodySize.y * 0.25f, 0));
  // Wheels are set in from the corners by their radius: the default body of 1.8 by 4.2 with radius
  // 0.35 gives x = 0.69 and z = 1.575.
  const float x = spec.bodySize.x * 0.5f - spec.wheelRadius * 0.6f,
              z = spec.bodySize.z * 0.5f - spec.wheelRadius * 1.5f;
  for (const Vector3 at : {Vector3(-x, 0, z), Vector3(x, 0, z), Vector3(-x, 0, -z), Vector3(x, 0, -z)}) {
    GameObject* w = GameObject::Create(at.z > 0 ? "FrontWheel" : "RearWheel", car->transform());
    w->transform()->SetLocalPosition(at);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->SetRadius(spec.wheelRadius);
    wheel->SetSuspensionDistance(0.25f);
    wheel->SetSuspensionSpring({spec.mass * 30.f, spec.mass * 3.5f, 0.5f});
  }
  auto* controller = car->AddComponent<CarController>();
  controller->allWheelDrive_ = spec.allWheelDrive;
  // FindWheels decides which wheels are driven from allWheelDrive_, which can be set only once the
  // component exists, so the list is built here after the flag.
  controller->FindWheels();
  return controller;
}

void CarController::Awake() {
  body_ = GetComponent<Rigidbody>();
  FindWheels();
  SetMaxSpeed(maxSpeed_);
}

// Rebuilds the list from scratch, so it may be called repeatedly. A wheel counts as front when it
// lies at positive z in the car's own space, whatever its name or the car's heading.
void CarController::FindWheels() {
  wheels_.clear();
  for (WheelCollider* w : gameObject()->GetComponentsInChildren<WheelCollider>(true)) {
    const bool front = transform()->InverseTransformPoint(w->transform()->position()).z > 0;
    wheels_.push_back({w, front, allWheelDrive_ || front});
  }
}

// A negative cap becomes 0. Without a body the value is only stored, and Awake applies it later.
void CarController::SetMaxSpeed(float kmh) {
  maxSpeed_ = std::max(kmh, 0.f);
  if (body_) body_->SetMaxLinearVelocity(maxSpeed_ / kKmhPerMs);
}

float CarController::currentSpeed() const {
  if (simplified_) return glideSpeed_;
  return body_ ? body_->velocity().magnitude() * kKmhPerMs : 0.f;
}

void CarController::FixedUpdate() {
  // Someone may have changed the body's own cap; the controller's holds.
  if (body_) body_->SetMaxLinearVelocity(maxSpeed_ / kKmhPerMs);
}

void CarController::Move(float steering, float accel, float brake, float handbrake) {
  steering = std::clamp(steering, -1.f, 1.f);
  accel = std::clamp(accel, 0.f, 1.f);
  brake = std::clamp(brake, 0.f, 1.f);
  handbrake = std::clamp(handbrake, 0.f, 1.f);
  const auto driven = std::count_if(wheels_.begin(), wheels_.end(), [](const Wheel& w) { return w.driven; });
  // No pushing against the cap: the motor rests at the top speed.
  const bool atCap = currentSpeed() >= maxSpeed_;
  for (Wheel& w : wheels_) {
    WheelCollider* c = w.collider.get();
    if (!c) continue;
    c->SetSteerAngle(w.front ? steering * maxSteerAngle_ : 0.f);
    // The total torque is split evenly: 1600 at full throttle gives 800 per wheel with two driven,
    // 400 with four.
    c->SetMotorTorque(w.driven && driven > 0 && !atCap ? accel * maxMotorTorque_ / static_cast<float>(driven) : 0.f);
    const float hand = w.front ? 0.f : handbrake;
    // The stronger brake wins instead of the two adding up, and the handbrake reaches only the
    // rear: brake 0.3 with handbrake 1 gives 450 in front and 1500 behind.
    c->SetBrakeTorque(std::max(brake, hand) * maxBrakeTorque_);
  }
}

void CarController::SetSimplified(bool simplified) {
  if (simplified == simplified_ || !body_) return;
  // Leaving the glide can be refused, so a caller must check simplified() and ask again later.
  if (!simplified && Crowded()) return;
  // The speed is read while the body still drives: the glide goes on at it.
  const float speed = currentSpeed();
  simplified_ = simplified;
  if (simplified) {
    glideSpeed_ = speed;
    body_->SetIsKinematic(true);
  } else {
    body_->SetIsKinematic(false);
    body_->SetVelocity(transform()->forward() * (glideSpeed_ / kKmhPerMs));
    body_->SetAngularVelocity(Vector3::zero);
  }
  for (Wheel& w : wheels_)
    if (w.collider) w.collider->SetEnabled(!simplified);
}

// Two balls as wide as the body, at its front and back half, stand for the box.
bool CarController::Crowded() const {
  // For the default body the radius is 0.9 and the reach 1.2, so the balls span the full 4.2
  // length. Colliders without a rigidbody, and the car's own, don't count.
  const auto* box = GetComponent<BoxCollider>();
  if (!box) return false;
  const Vector3 size = box->size();
  const float radius = size.x * 0.5f;
  const float reach = std::max(size.z * 0.5f - radius, 0.f);
  const Vector3 middle = transform()->TransformPoint(box->center());
  for (const float along : {-reach, reach}) {
    const Vector3 at = middle + transform()->forward() * along;
    for (Collider* c : Physics::OverlapSphere(at, radius, Physics::kAllLayers, QueryTriggerInteraction::Ignore)) {
      const Rigidbody* other = c->attachedRigidbody();
      if (other && other != body_.get()) return true;
    }
  }
  return false;
}

// Advances by one fixed time step per call, so it belongs in FixedUpdate, called once.
void CarController::Glide(const Vector3& target, float wantedKmh) {
  if (!simplified_ || !body_) return;
  const float dt = Time::fixedDeltaTime();
  const float wanted = std::clamp(wantedKmh, 0.f, maxSpeed_);
  const float rate = wanted > glideSpeed_ ? kGlideAccel : kGlideBrake;
  glideSpeed_ = Mathf::MoveTowards(glideSpeed_, wanted, rate * dt);
  // A capped car never goes faster than its cap, even mid-brake.
  glideSpeed_ = std::min(glideSpeed_, maxSpeed_);
  const float metres = glideSpeed_ / kKmhPerMs * dt;
  Quaternion heading = body_->rotation();
  const Vector3 toTarget = target - body_->position();
  const Vector3 flat(toTarget.x, 0, toTarget.z);
  // A target within a centimetre horizontally gives no usable direction, and a standing car can't
  // turn; both keep the heading.
  if (flat.sqrMagnitude() > 1e-4f && metres > 0) {
    // Arc length over radius is the turn in radians: at 36 km/h a 0.02 s step covers 0.2 m and
    // allows about 1.9 degrees.
    const float maxTurn = metres / kGlideTurnRadius * Mathf::Rad2Deg;
    heading = Quaternion::RotateTowards(heading, Quaternion::LookRotation(flat), maxTurn);
  }
  const Vector3 forward = heading * Vector3::forward;
  body_->MoveRotation(heading);
  // Flattening and renormalising the direction keeps the height unchanged and the step its full
  // length even when the car is pitched.
  body_->MovePosition(body_->position() + Vector3(forward.x, 0, forward.z).normalized() * metres);
}

void CarController::Describe(TypeBuilder<CarController>& b) {
  b.Property(
      "maxSpeed", [](CarController& c) { return c.maxSpeed(); }, [](CarController& c, float s) { c.SetMaxSpeed(s); });
  b.Property("currentSpeed", [](CarController& c) { return c.currentSpeed(); });
  // Writes go through SetSimplified, so setting false may leave it true while the car is crowded.
  b.Property(
      "simplified", [](CarController& c) { return c.simplified(); },
      [](CarController& c, bool s) { c.SetSimplified(s); });
}

}  // namespace hs
