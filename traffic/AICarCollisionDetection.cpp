#include "traffic/AICarCollisionDetection.h"

#include "base/Constants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "platform/services/carkit/CarAIControl.h"
#include "platform/services/carkit/CarController.h"
#include "platform/services/carkit/WaypointProgressTracker.h"

namespace hs::game {

namespace {
constexpr int kSpeedStep = 5;
// The start counts as taken while another body is within this many metres of the car's middle
// there (half a car's length and a little): a car put down on top of another is pushed out of it
// through the thin road.
constexpr float kStartClearance = 2.5f;
constexpr float kMiddleHeight = 0.6f;
}  // namespace

void AICarCollisionDetection::Start() {
  gameObject()->SetTag("AIVehicle");
  carController = car->GetComponent<CarController>();
  carAIControl = car->GetComponent<CarAIControl>();
  rb = car->GetComponent<Rigidbody>();
  initPosition = car->transform()->position();
  initRotation = car->transform()->localRotation();
}

bool AICarCollisionDetection::Blocks(const Collider* other) {
  return other && (other->CompareTag("Vehicle") || other->CompareTag("AIVehicle") || other->CompareTag("Player"));
}

void AICarCollisionDetection::OnTriggerEnter(Collider* other) {
  if (Blocks(other)) StopAIVehicles();
}

void AICarCollisionDetection::OnTriggerExit(Collider* other) {
  if (Blocks(other)) StartRoutine(StartAIVehicles());
}

void AICarCollisionDetection::StopAIVehicles() {
  carController->SetMaxSpeed(static_cast<float>(Constants::aiVehicleLowSpeed));
  carAIControl->SetDriving(false);
}

Routine AICarCollisionDetection::StartAIVehicles() {
  carAIControl->SetDriving(true);
  carController->SetMaxSpeed(static_cast<float>(Constants::aiVehicleLowSpeed));
  co_await WaitSeconds{1.f};
  for (int i = kSpeedStep; i <= Constants::aiVehicleTopSpeed; i += kSpeedStep) {
    carController->SetMaxSpeed(static_cast<float>(i));
    co_await NextFrame{};
  }
}

void AICarCollisionDetection::Update() {
  time += Time::deltaTime();
  if (time < timeLimit) return;
  CheckPosition();
  time = 0;
}

void AICarCollisionDetection::CheckPosition() {
  distance = static_cast<int>(rb->velocity().magnitude());
  // A car held by a stop line or by its sensor has the low cap: it is waiting, not stuck.
  const bool stuck = distance == 0 && carController->maxSpeed() != static_cast<float>(Constants::aiVehicleLowSpeed) &&
                     carAIControl->driving();
  // With the start taken the car stays where it is until a later check finds it free.
  if (!stuck || !StartIsClear()) return;
  StopAIVehicles();
  rb->SetPosition(initPosition);
  car->transform()->SetLocalRotation(initRotation);
  rb->SetRotation(car->transform()->rotation());
  rb->SetVelocity(Vector3::zero);
  rb->SetAngularVelocity(Vector3::zero);
  if (auto* route = car->GetComponent<WaypointProgressTracker>()) route->Reset();
  StartRoutine(StartAIVehicles());
}

bool AICarCollisionDetection::StartIsClear() const {
  const Vector3 middle = initPosition + Vector3(0, kMiddleHeight, 0);
  for (const Collider* c :
       Physics::OverlapSphere(middle, kStartClearance, Physics::kAllLayers, QueryTriggerInteraction::Ignore)) {
    const Rigidbody* body = c->attachedRigidbody();
    if (body && body != rb.get()) return false;
  }
  return true;
}

void AICarCollisionDetection::Describe(TypeBuilder<AICarCollisionDetection>& b) {
  using T = AICarCollisionDetection;
  b.Field("car", &T::car);
  b.Field("carController", &T::carController);
  b.Field("carAIControl", &T::carAIControl);
  b.Field("rb", &T::rb);
  b.Field("initPosition", &T::initPosition);
  b.Field("initRotation", &T::initRotation);
  b.Field("distance", &T::distance);
  b.Field("time", &T::time);
  b.Field("timeLimit", &T::timeLimit);
  b.Op("StopAIVehicles", &T::StopAIVehicles);
  b.Op("CheckPosition", &T::CheckPosition);
}

HS_REGISTER(AICarCollisionDetection);

}  // namespace hs::game
