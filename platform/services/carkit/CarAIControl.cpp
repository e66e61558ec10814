/*
 * Turns the angle between the car's heading and the tracker's target into a wanted speed once per
 * physics step. A full car gets pedals and steering through Move; a simplified one gets the target
 * and speed through Glide. Without a tracker the car is told to brake.
 */
#include "platform/services/carkit/CarAIControl.h"

#include <algorithm>
#include <cmath>

#include "platform/services/carkit/CarController.h"
#include "platform/services/carkit/WaypointProgressTracker.h"

namespace hs {

HS_REGISTER(CarAIControl);

namespace {

// At this angle between heading and target the car is down to its corner speed.
constexpr float kSharpTurnDegrees = 60.f;

}  // namespace

void CarAIControl::Start() {
  car_ = GetComponent<CarController>();
  tracker_ = GetComponent<WaypointProgressTracker>();
}

void CarAIControl::FixedUpdate() {
  if (!car_) return;
  if (car_->simplified()) return Glide();
  if (!driving_ || !tracker_) return car_->Move(0, 0, 1, 1);
  const Vector3 toTarget = tracker_->targetPoint() - transform()->position();
  const Vector3 flat(toTarget.x, 0, toTarget.z);
  const Vector3 forward = transform()->forward();
  const float angle = Vector3::SignedAngle(Vector3(forward.x, 0, forward.z), flat, Vector3::up);
  const float sharpness = std::clamp(std::fabs(angle) / kSharpTurnDegrees, 0.f, 1.f);
  // With a 40 km/h top speed and factor 0.4, a 30 degree angle gives sharpness 0.5 and 28 km/h; 60
  // degrees or more gives 16.
  const float wanted = car_->maxSpeed() * (1 - sharpness * (1 - cornerSpeedFactor_));
  const float gap = wanted - car_->currentSpeed();
  // Gap's sign lets through throttle or brake, not both: 5 km/h too slow is full throttle, 10 too
  // fast full brake.
  const float accel = std::clamp(gap * accelSensitivity_, 0.f, 1.f);
  const float brake = std::clamp(-gap * brakeSensitivity_, 0.f, 1.f);
  const float steer = std::clamp(angle / std::max(car_->maxSteerAngle(), 1.f), -1.f, 1.f);
  car_->Move(steer, accel, brake, 0);
}

void CarAIControl::Glide() {
  // Wanting speed 0, the car brakes along its present heading, so the target is just a point
  // ahead.
  if (!driving_ || !tracker_) return car_->Glide(transform()->position() + transform()->forward(), 0);
  const Vector3 toTarget = tracker_->targetPoint() - transform()->position();
  const Vector3 forward = transform()->forward();
  const float angle =
      Vector3::SignedAngle(Vector3(forward.x, 0, forward.z), Vector3(toTarget.x, 0, toTarget.z), Vector3::up);
  const float sharpness = std::clamp(std::fabs(angle) / kSharpTurnDegrees, 0.f, 1.f);
  car_->Glide(tracker_->targetPoint(), car_->maxSpeed() * (1 - sharpness * (1 - cornerSpeedFactor_)));
}

void CarAIControl::Describe(TypeBuilder<CarAIControl>& b) {
  b.Property(
      "driving", [](CarAIControl& c) { return c.driving(); }, [](CarAIControl& c, bool d) { c.SetDriving(d); });
}

}  // namespace hs
