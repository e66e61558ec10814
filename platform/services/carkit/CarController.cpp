#include "platform/services/carkit/CarController.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace hs {

HS_REGISTER(CarController);

namespace {

constexpr float kKmhPerMs = 3.6f;

}  // namespace

CarController* CarController::Assemble(GameObject* car, const Spec& spec) {
  auto* box = car->AddComponent<BoxCollider>();
  box->SetSize(spec.bodySize);
  // The body rides above its wheels: the colliders' centres sit at the body's lower edge.
  box->SetCenter(Vector3(0, spec.bodySize.y * 0.5f, 0));
  auto* body = car->AddComponent<Rigidbody>();
  body->SetMass(spec.mass);
  body->SetCenterOfMass(Vector3(0, spec.bodySize.y * 0.25f, 0));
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
  controller->FindWheels();
  return controller;
}

void CarController::Awake() {
  body_ = GetComponent<Rigidbody>();
  FindWheels();
  SetMaxSpeed(maxSpeed_);
}

void CarController::FindWheels() {
  wheels_.clear();
  for (WheelCollider* w : gameObject()->GetComponentsInChildren<WheelCollider>(true)) {
    const bool front = transform()->InverseTransformPoint(w->transform()->position()).z > 0;
    wheels_.push_back({w, front, allWheelDrive_ || front});
  }
}

void CarController::SetMaxSpeed(float kmh) {
  maxSpeed_ = std::max(kmh, 0.f);
  if (body_) body_->SetMaxLinearVelocity(maxSpeed_ / kKmhPerMs);
}

float CarController::currentSpeed() const { return body_ ? body_->velocity().magnitude() * kKmhPerMs : 0.f; }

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
    c->SetMotorTorque(w.driven && driven > 0 && !atCap ? accel * maxMotorTorque_ / static_cast<float>(driven) : 0.f);
    const float hand = w.front ? 0.f : handbrake;
    c->SetBrakeTorque(std::max(brake, hand) * maxBrakeTorque_);
  }
}

void CarController::Describe(TypeBuilder<CarController>& b) {
  b.Property(
      "maxSpeed", [](CarController& c) { return c.maxSpeed(); }, [](CarController& c, float s) { c.SetMaxSpeed(s); });
  b.Property("currentSpeed", [](CarController& c) { return c.currentSpeed(); });
}

}  // namespace hs
