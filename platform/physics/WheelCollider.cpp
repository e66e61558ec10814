#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/ColliderRecord.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"

namespace hs {

HS_REGISTER(WheelCollider);

namespace {

// Below this contact speed slips are measured against it instead (docs/engine.md: Wheel model).
constexpr float kSlipSpeedFloor = 1.f;

float SignOf(float x) { return x > 0 ? 1.f : (x < 0 ? -1.f : 0.f); }

// Takes the brake's share off |ω| without crossing zero.
float Brake(float omega, float brakeTorque, float h, float inertia) {
  const float drop = h * brakeTorque / inertia;
  return std::fabs(omega) <= drop ? 0.f : omega - SignOf(omega) * drop;
}

}  // namespace

// The wheel's axes after steering and the fully compressed centre, in world space.
struct WheelCollider::Frame {
  Vector3 up, forward, right, origin;
};

void WheelCollider::SetBrakeTorque(float torque) { brakeTorque_ = std::max(torque, 0.f); }

float WheelCollider::rpm() const { return omega_ * 60.f / (2.f * Mathf::PI); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

WheelCollider::Frame WheelCollider::MakeFrame() const {
  const Transform* t = transform();
  const Quaternion q = t->rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up);
  return {q * Vector3::up, q * Vector3::forward, q * Vector3::right, t->TransformPoint(center_)};
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  const Frame f = MakeFrame();
  position = f.origin - f.up * (suspensionDistance_ - compression_);
  rotation = transform()->rotation() * Quaternion::AngleAxis(steerAngle_, Vector3::up) *
             Quaternion::AngleAxis(spinAngle_, Vector3::right);
}

void WheelCollider::OnDisable() {
  grounded_ = false;
  hadContact_ = false;
  Collider::OnDisable();
}

void WheelCollider::Simulate(float dt) {
  ColliderRecord* record = PhysicsWorld::RecordOf(*this);
  Rigidbody* body = record && record->body ? record->body->owner : nullptr;
  if (!body || dt <= 0) return;
  PhysicsWorld& world = PhysicsWorld::Get();
  const Frame f = MakeFrame();
  const float reach = suspensionDistance_ + radius_;
  QueryFilter filter = world.MakeFilter(0xFFFFFFFFu, false);
  filter.excludeBody = record->body;
  filter.matrix = &world.layers();
  filter.asLayer = gameObject()->layer();
  RaycastHit ray;
  if (!PhysicsQueries::Raycast(world.dynamics(), f.origin, -f.up, reach, filter, &ray)) return Airborne(dt);
  const float load = Suspension(reach - ray.distance, dt);
  const Vector3 at =
      f.origin - f.up * (suspensionDistance_ - compression_) - f.up * radius_ + f.up * forceAppPointDistance_;
  const Vector3 force = f.up * load + Friction(f, ray, at, load, *body, dt);
  body->AddForceAtPosition(force, at);
  if (Rigidbody* ground = ray.rigidbody()) ground->AddForceAtPosition(-force, ray.point);
  spinAngle_ = Mathf::Repeat(spinAngle_ + omega_ * dt * Mathf::Rad2Deg, 360.f);
}

// The load from the compression the ray found. On the first step of a contact there
// is no previous compression, and the damper does not act.
float WheelCollider::Suspension(float compression, float dt) {
  const float c = std::clamp(compression, 0.f, suspensionDistance_);
  const float speed = hadContact_ ? (c - compression_) / dt : 0.f;
  compression_ = c;
  hadContact_ = true;
  grounded_ = true;
  return std::max(0.f, spring_.spring * (c - spring_.targetPosition * suspensionDistance_) + spring_.damper * speed);
}

// Ground axes, slips, the friction force at `at` and the spin; records the hit.
Vector3 WheelCollider::Friction(const Frame& f, const RaycastHit& ray, const Vector3& at, float load, Rigidbody& body,
                                float dt) {
  const Vector3 n = ray.normal;
  const Vector3 forward = (f.forward - n * Vector3::Dot(f.forward, n)).normalized();
  const Vector3 sideways = Vector3::Cross(n, forward);
  Vector3 v = body.GetPointVelocity(ray.point);
  if (Rigidbody* ground = ray.rigidbody()) v -= ground->GetPointVelocity(ray.point);
  const float vLong = Vector3::Dot(v, forward);
  const float vLat = Vector3::Dot(v, sideways);
  const float denom = std::max(std::fabs(vLong), kSlipSpeedFloor);
  const float sidewaysSlip = std::atan(vLat / denom);
  const float lateral = -SignOf(sidewaysSlip) * sidewaysFriction_.Evaluate(std::fabs(sidewaysSlip)) * load;
  float forwardSlip = 0;
  const float longitudinal = SpinAndFriction(dt, vLong, load, forwardSlip);
  const float slipSpeed = forwardSlip * denom;
  hit_ = {ray.point, n, forward, sideways, ray.collider, load, forwardSlip, sidewaysSlip};
  return forward * WithinStop(longitudinal, slipSpeed, MassShare(at, forward), dt) +
         sideways * WithinStop(lateral, vLat, MassShare(at, sideways), dt);
}

// Friction only brakes the sliding: a force that would stop the contact's sliding speed within
// one step and push it back the other way is cut to the force that just stops it. This bites
// near a standstill, where the curves are steep; at speed the forces are the curves' values.
float WheelCollider::WithinStop(float force, float slidingSpeed, float massShare, float dt) {
  const float stop = std::fabs(slidingSpeed) * massShare / dt;
  return std::clamp(force, -stop, stop);
}

void WheelCollider::Airborne(float dt) {
  grounded_ = false;
  hadContact_ = false;
  compression_ = 0;
  const float inertia = std::max(0.5f * mass_ * radius_ * radius_, 1e-4f);
  const float h = dt / kSubsteps;
  for (int i = 0; i < kSubsteps; ++i) {
    omega_ = (omega_ + h * motorTorque_ / inertia) / (1 + h * dampingRate_ / inertia);
    omega_ = Brake(omega_, brakeTorque_, h, inertia);
  }
  spinAngle_ = Mathf::Repeat(spinAngle_ + omega_ * dt * Mathf::Rad2Deg, 360.f);
}

// The body's effective mass along `axis` at `at`, shared among its grounded wheels.
float WheelCollider::MassShare(const Vector3& at, const Vector3& axis) const {
  const BodyRecord* body = PhysicsWorld::RecordOf(*this)->body;
  const float denominator = body->body->computeImpulseDenominator(ToBt(at), ToBt(axis));
  if (denominator <= 0) return 1e30f;
  int grounded = 0;
  for (const ColliderRecord* w : body->wheels)
    grounded += static_cast<const WheelCollider*>(w->owner)->grounded_ ? 1 : 0;
  return 1.f / denominator / static_cast<float>(std::max(grounded, 1));
}

// Integrates the spin against the rolling friction in substeps and returns the mean friction
// force along the ground's forward axis. The friction term is taken implicitly (linearised
// around the current spin), which keeps light wheels stable under heavy loads.
float WheelCollider::SpinAndFriction(float dt, float vLong, float load, float& forwardSlip) {
  const float inertia = std::max(0.5f * mass_ * radius_ * radius_, 1e-4f);
  const float denom = std::max(std::fabs(vLong), kSlipSpeedFloor);
  const float h = dt / kSubsteps;
  auto friction = [&](float omega) {
    const float slip = (vLong - omega * radius_) / denom;
    return -SignOf(slip) * forwardFriction_.Evaluate(std::fabs(slip)) * load;
  };
  float sum = 0;
  for (int i = 0; i < kSubsteps; ++i) {
    const float slip = (vLong - omega_ * radius_) / denom;
    const float f0 = friction(omega_);
    const float k = std::max(0.f, forwardFriction_.Slope(std::fabs(slip))) * load * radius_ / denom;
    omega_ = (omega_ + h * (motorTorque_ - radius_ * f0 + radius_ * k * omega_) / inertia) /
             (1 + h * (radius_ * k + dampingRate_) / inertia);
    omega_ = Brake(omega_, brakeTorque_, h, inertia);
    sum += friction(omega_);
  }
  forwardSlip = (vLong - omega_ * radius_) / denom;
  return sum / kSubsteps;
}

void WheelCollider::Describe(TypeBuilder<WheelCollider>& b) {
  b.Base<Collider>();
  b.Property(
      "motorTorque", [](WheelCollider& w) { return w.motorTorque(); },
      [](WheelCollider& w, float t) { w.SetMotorTorque(t); });
  b.Property(
      "brakeTorque", [](WheelCollider& w) { return w.brakeTorque(); },
      [](WheelCollider& w, float t) { w.SetBrakeTorque(t); });
  b.Property(
      "steerAngle", [](WheelCollider& w) { return w.steerAngle(); },
      [](WheelCollider& w, float a) { w.SetSteerAngle(a); });
  b.Property(
      "radius", [](WheelCollider& w) { return w.radius(); }, [](WheelCollider& w, float r) { w.SetRadius(r); });
  b.Property(
      "suspensionDistance", [](WheelCollider& w) { return w.suspensionDistance(); },
      [](WheelCollider& w, float d) { w.SetSuspensionDistance(d); });
  b.Property("rpm", [](WheelCollider& w) { return w.rpm(); });
  b.Property("isGrounded", [](WheelCollider& w) { return w.isGrounded(); });
  b.Property("compression", [](WheelCollider& w) { return w.compression(); });
}

}  // namespace hs
