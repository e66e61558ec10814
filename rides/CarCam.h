#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Rigidbody;
}  // namespace hs

namespace hs::game {

// A camera rig that trails the body it was placed under: it detaches at start, then each
// physics step moves towards the body and turns to look along its travel (or along its facing
// while it is slower than the threshold).
class CarCam : public Behaviour {
  HS_COMPONENT(CarCam)

 public:
  Ref<Transform> rootNode;
  Ref<Transform> carCam;
  Ref<Transform> car;
  Ref<Rigidbody> carPhysics;
  float rotationThreshold = 1.0f;
  float cameraStickiness = 10.0f;
  float cameraRotationSpeed = 5.0f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<CarCam>& b);

 private:
  Vector3 AimDirection() const;
};

}  // namespace hs::game
