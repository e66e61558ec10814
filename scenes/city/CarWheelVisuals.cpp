/*
 * Poses a car's wheel meshes late in the frame: the car's speed advances one roll angle that its
 * wheels share, and each wheel adds the steer angle of its own collider.
 */
#include "scenes/city/CarWheelVisuals.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/services/carkit/CarController.h"
#include "scenes/city/NearViewer.h"

namespace scenes {

HS_REGISTER(CarWheelVisuals);

namespace {
constexpr float kPoseDistance = 90.f;
constexpr float kKmhPerMs = 3.6f;
}  // namespace

void CarWheelVisuals::LateUpdate() {
  if (!car || !NearViewer::Within(transform()->position(), kPoseDistance)) return;
  // Speed comes in km/h: 36 km/h is 10 m/s, so a 0.02 s frame covers 0.2 m, about 33 degrees of
  // roll at radius 0.35.
  const float metres = car->currentSpeed() / kKmhPerMs * hs::Time::deltaTime();
  // Wrapping at a full turn keeps the float precise on long drives; `radius` must not be zero.
  spin_ = std::fmod(spin_ + metres / radius * hs::Mathf::Rad2Deg, 360.f);
  for (const Wheel& w : wheels) {
    if (!w.visual) continue;
    // A wheel with no collider, or a disabled one, still rolls but points straight ahead.
    const float steer = w.collider && w.collider->isEnabled() ? w.collider->steerAngle() : 0.f;
    // The cylinder's axis is its up axis: laid on its side, then rolled and steered.
    w.visual->SetLocalRotation(hs::Quaternion::Euler(spin_, steer, 90));
  }
}

void CarWheelVisuals::Describe(hs::TypeBuilder<CarWheelVisuals>& b) {
  b.Field("car", &CarWheelVisuals::car);
  b.Field("radius", &CarWheelVisuals::radius);
  b.Property("spin", [](CarWheelVisuals& v) { return v.spin_; });
}

}  // namespace scenes
