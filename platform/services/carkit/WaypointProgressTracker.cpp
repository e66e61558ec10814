#include "platform/services/carkit/WaypointProgressTracker.h"

#include "platform/physics/Rigidbody.h"

namespace hs {

HS_REGISTER(WaypointProgressTracker);

namespace {

// Progress advances in steps this long while the car is past the progress point.
constexpr float kProgressStep = 0.5f;
constexpr int kMaxStepsPerUpdate = 200;

}  // namespace

void WaypointProgressTracker::SetCircuit(WaypointCircuit* circuit) {
  circuit_ = circuit;
  Reset();
}

void WaypointProgressTracker::Start() {
  body_ = GetComponent<Rigidbody>();
  Aim();
}

void WaypointProgressTracker::Reset() {
  progressDistance_ = 0;
  Aim();
}

void WaypointProgressTracker::FixedUpdate() {
  if (!circuit_) return;
  const Vector3 here = transform()->position();
  // The progress point moves on for as long as the car is ahead of it along the route.
  for (int i = 0; i < kMaxStepsPerUpdate; ++i) {
    const WaypointCircuit::RoutePoint p = circuit_->GetRoutePoint(progressDistance_);
    if (Vector3::Dot(here - p.position, p.direction) <= 0) break;
    if (!circuit_->loop() && progressDistance_ >= circuit_->length()) break;
    progressDistance_ += kProgressStep;
  }
  Aim();
}

void WaypointProgressTracker::Aim() {
  if (!circuit_) return;
  const float speed = body_ ? body_->velocity().magnitude() : 0.f;
  target_ = circuit_->GetRoutePoint(progressDistance_ + lookAheadOffset_ + lookAheadFactor_ * speed);
}

void WaypointProgressTracker::Describe(TypeBuilder<WaypointProgressTracker>& b) {
  b.Property("progressDistance", [](WaypointProgressTracker& t) { return t.progressDistance(); });
  b.Property("targetPoint", [](WaypointProgressTracker& t) { return t.targetPoint(); });
  b.Op("Reset", &WaypointProgressTracker::Reset);
}

}  // namespace hs
