#include "traffic/AICarCollisionDetection.h"

#include <string>
#include <string_view>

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
constexpr std::string_view kPoliceTagEnd = "PoliceCar";
// Moving less than this from where it stood counts as not moving.
constexpr float kStillDistance = 1.f;
// The ball in front of the nose where a jam's cause is looked for.
constexpr float kNoseReach = 3.f;
constexpr float kNoseRadius = 0.8f;  // clear of the road under the car
// The start-up routine's second at the low cap and its frames of rising caps, with a margin.
constexpr double kStartSpan = 1.25;
// A free car pulls away well within this many seconds.
constexpr float kJammedSeconds = 2.f;
}  // namespace

void AICarCollisionDetection::Start() {
  gameObject()->SetTag("AIVehicle");
  carController = car->GetComponent<CarController>();
  carAIControl = car->GetComponent<CarAIControl>();
  rb = car->GetComponent<Rigidbody>();
  initPosition = car->transform()->position();
  initRotation = car->transform()->localRotation();
  stillAt_ = initPosition;
}

// Police cars are tagged by their road category ("Cat2PoliceCar"); a car ahead is a car ahead.
bool AICarCollisionDetection::Blocks(const Collider* other) {
  if (!other) return false;
  if (other->CompareTag("Vehicle") || other->CompareTag("AIVehicle") || other->CompareTag("Player")) return true;
  const std::string& tag = other->gameObject()->tag();
  return !other->isTrigger() && tag.ends_with(kPoliceTagEnd);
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
  startedAt_ = Time::time();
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
  WatchStandstill();
  if (time < timeLimit) return;
  CheckPosition();
  time = 0;
}

// The periodic check runs in step with the light cycle and can land while the car's light is red
// at every check; a car that has stood a whole cycle, and stood still for a while of it though free
// to drive (its light green, nothing in its sensor), is stuck whatever the checks saw. A car free
// only for the moment before its sensor holds it again is waiting, not stuck.
void AICarCollisionDetection::WatchStandstill() {
  const Vector3 at = car->transform()->position();
  if (Vector3::Distance(at, stillAt_) > kStillDistance) {
    stillAt_ = at;
    stillTime = 0;
    freeStillTime = 0;
    return;
  }
  stillTime += Time::deltaTime();
  if (Free()) freeStillTime += Time::deltaTime();
  if (stillTime < Constants::trafficTimeLimt * static_cast<float>(Constants::totalTypesOfTraffic)) return;
  if (freeStillTime >= kJammedSeconds && StartIsClear()) ReturnToStart(true);
}

bool AICarCollisionDetection::Free() const {
  return carController->maxSpeed() != static_cast<float>(Constants::aiVehicleLowSpeed) && carAIControl->driving();
}

void AICarCollisionDetection::CheckPosition() {
  distance = static_cast<int>(rb->velocity().magnitude());
  // A car held by a stop line or by its sensor has the low cap: it is waiting, not stuck.
  // A car pulling away has its cap rising from the low value with no speed yet: it is starting.
  const bool starting = Time::time() - startedAt_ < kStartSpan;
  const bool stuck = distance == 0 && Free() && !starting;
  // With the start taken the car stays where it is until a later check finds it free.
  if (!stuck || !StartIsClear()) return;
  ReturnToStart(false);
}

// What stands against the car's nose: the likely cause of a jam, kept for whoever looks into it.
std::string AICarCollisionDetection::InFront() const {
  Transform* t = car->transform();
  const Vector3 nose = t->position() + t->forward() * kNoseReach + Vector3(0, kMiddleHeight, 0);
  for (Collider* c : Physics::OverlapSphere(nose, kNoseRadius, Physics::kAllLayers, QueryTriggerInteraction::Ignore))
    if (c->attachedRigidbody() != rb.get() && c->transform()->root() != t->root()) return c->gameObject()->name();
  return "";
}

void AICarCollisionDetection::ReturnToStart(bool jammed) {
  stuckAt = car->transform()->position();
  stuckBy = InFront();
  returnedJammed = jammed;
  StopAIVehicles();
  rb->SetPosition(initPosition);
  car->transform()->SetLocalRotation(initRotation);
  rb->SetRotation(car->transform()->rotation());
  rb->SetVelocity(Vector3::zero);
  rb->SetAngularVelocity(Vector3::zero);
  if (auto* route = car->GetComponent<WaypointProgressTracker>()) route->Reset();
  StartRoutine(StartAIVehicles());
  ++returns;
  stillAt_ = initPosition;
  stillTime = 0;
  freeStillTime = 0;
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
  b.Field("stillTime", &T::stillTime);
  b.Field("freeStillTime", &T::freeStillTime);
  b.Field("returns", &T::returns);
  b.Field("stuckAt", &T::stuckAt);
  b.Field("returnedJammed", &T::returnedJammed);
  b.Field("stuckBy", &T::stuckBy);
  b.Op("StopAIVehicles", &T::StopAIVehicles);
  b.Op("CheckPosition", &T::CheckPosition);
}

HS_REGISTER(AICarCollisionDetection);

}  // namespace hs::game
