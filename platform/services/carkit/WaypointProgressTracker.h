#pragma once
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/services/carkit/WaypointCircuit.h"

namespace hs {

class Rigidbody;

// Follows its object's progress along a circuit and offers a target point a little ahead of it
// (further ahead at speed) for a driver to steer at. Reset starts the route over.
class WaypointProgressTracker final : public Behaviour {
  HS_COMPONENT(WaypointProgressTracker)

 public:
  WaypointCircuit* circuit() const { return circuit_; }
  void SetCircuit(WaypointCircuit* circuit);
  float progressDistance() const { return progressDistance_; }
  // Where the driver should head.
  Vector3 targetPoint() const { return target_.position; }
  Vector3 targetDirection() const { return target_.direction; }
  float lookAheadOffset() const { return lookAheadOffset_; }
  void SetLookAheadOffset(float metres) { lookAheadOffset_ = metres; }
  // Extra look-ahead in seconds of travel at the current speed.
  float lookAheadFactor() const { return lookAheadFactor_; }
  void SetLookAheadFactor(float seconds) { lookAheadFactor_ = seconds; }

  // Back to the start of the route: progress 0, target at the first stretch.
  void Reset();

  void Start() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<WaypointProgressTracker>& b);

 private:
  void Aim();

  Ref<WaypointCircuit> circuit_;
  Ref<Rigidbody> body_;
  float progressDistance_ = 0;
  float lookAheadOffset_ = 6.f;
  float lookAheadFactor_ = 0.5f;
  WaypointCircuit::RoutePoint target_;
};

}  // namespace hs
