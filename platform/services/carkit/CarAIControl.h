#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

class CarController;
class WaypointProgressTracker;

// Drives a CarController along its WaypointProgressTracker's target: steers at the target,
// holds the car's top speed on straights and slows for sharp turns. With driving off the car
// brakes to a stop and stays there.
class CarAIControl final : public Behaviour {
  HS_COMPONENT(CarAIControl)

 public:
  bool driving() const { return driving_; }
  void SetDriving(bool driving) { driving_ = driving; }
  // Fraction of the top speed kept in the sharpest turns (cautious driving).
  float cornerSpeedFactor() const { return cornerSpeedFactor_; }
  void SetCornerSpeedFactor(float f) { cornerSpeedFactor_ = f; }

  void Start() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<CarAIControl>& b);

 private:
  // The same driving on a simplified car.
  void Glide();

  Ref<CarController> car_;
  Ref<WaypointProgressTracker> tracker_;
  bool driving_ = true;
  float cornerSpeedFactor_ = 0.4f;
  float accelSensitivity_ = 0.2f;  // throttle per km/h below the wanted speed
  float brakeSensitivity_ = 0.1f;  // brake per km/h above it
};

}  // namespace hs
