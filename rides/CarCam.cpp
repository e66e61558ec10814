/*
 * Eases a camera rig towards its former parent's position and direction on every physics step.
 * Awake must take the parent before Start detaches the rig, because the hierarchy no longer leads
 * to the car afterwards. Once detached, the rig does not inherit the car's motion, and FixedUpdate
 * moves it.
 */
#include "rides/CarCam.h"

#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

void CarCam::Awake() {
  if (Camera* main = Camera::main()) carCam = main->transform();
  rootNode = transform();
  // The rig must be placed under a parent, since the next line uses it.
  car = transform()->parent();
  carPhysics = car->gameObject()->GetComponent<Rigidbody>();
}

void CarCam::Start() { rootNode->SetParent(nullptr); }

Vector3 CarCam::AimDirection() const {
  // Near standstill the velocity has no steady direction to aim along.
  if (carPhysics->velocity().magnitude() < rotationThreshold) return car->forward();
  return carPhysics->velocity().normalized();
}

void CarCam::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  // With the default stickiness and a step of 0.02 seconds, the rig covers a fifth of the
  // remaining gap.
  rootNode->SetPosition(Vector3::Lerp(rootNode->position(), car->position(), cameraStickiness * dt));
  const Quaternion look = Quaternion::LookRotation(AimDirection());
  rootNode->SetRotation(Quaternion::Slerp(rootNode->rotation(), look, cameraRotationSpeed * dt));
}

void CarCam::Describe(TypeBuilder<CarCam>& b) {
  using C = CarCam;
  b.Field("rootNode", &C::rootNode);
  b.Field("carCam", &C::carCam);
  b.Field("car", &C::car);
  b.Field("carPhysics", &C::carPhysics);
  b.Field("rotationThreshold", &C::rotationThreshold);
  b.Field("cameraStickiness", &C::cameraStickiness);
  b.Field("cameraRotationSpeed", &C::cameraRotationSpeed);
}

HS_REGISTER(CarCam);

}  // namespace hs::game
