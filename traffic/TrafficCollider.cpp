/*
 * Enforces the red light at a stop line. Contacts, both on entry and while a body stays inside, go
 * through OnContact, which ignores lines without a category and then splits by tag: the ride on a
 * delivery may cause a violation event, an AI car is halted or released. Whether it is red comes
 * from the static flags set by the light heads; which lines have already reported comes from the
 * lists in TrafficController, which the heads empty on green.
 */
#include "traffic/TrafficCollider.h"

#include <algorithm>

#include "base/Constants.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/physics/Collider.h"
#include "platform/services/carkit/CarAIControl.h"
#include "platform/services/carkit/CarController.h"
#include "traffic/IndividualLightController.h"
#include "traffic/TrafficController.h"

namespace hs::game {

namespace {
// How far the speed cap rises each frame while a car pulls away.
constexpr int kSpeedStep = 5;

// A category without a flag, such as 0, counts as not red.
bool IsRed(int category) {
  const bool* flag = IndividualLightController::RedFlag(category);
  return flag && *flag;
}
}  // namespace

void TrafficCollider::Start() { ColliderTypeDefiner(); }

void TrafficCollider::ColliderTypeDefiner() {
  cat1Collider = cat2Collider = cat3Collider = cat4Collider = false;
  if (CompareTag("Cat1Col"))
    cat1Collider = true;
  else if (CompareTag("Cat2Col"))
    cat2Collider = true;
  else if (CompareTag("Cat3Col"))
    cat3Collider = true;
  else if (CompareTag("Cat4Col"))
    cat4Collider = true;
}

int TrafficCollider::category() const {
  if (cat1Collider) return 1;
  if (cat2Collider) return 2;
  if (cat3Collider) return 3;
  if (cat4Collider) return 4;
  return 0;
}

void TrafficCollider::OnTriggerEnter(Collider* other) { OnContact(other); }

void TrafficCollider::OnTriggerStay(Collider* other) { OnContact(other); }

void TrafficCollider::OnContact(Collider* other) {
  if (category() == 0 || !other) return;
  // A ride outside a delivery falls through to the next test, which its tag fails, so nothing
  // happens.
  if (other->CompareTag("Vehicle") && SetPickupAndEndPoints::missionStatus != 0) {
    RulesBreakeDetector();
    return;
  }
  if (other->CompareTag("AIVehicle")) AICarStartStop(other);
}

void TrafficCollider::RulesBreakeDetector() {
  const int k = category();
  if (!IsRed(k)) return;
  std::vector<Ref<GameObject>>& reported = *TrafficController::CategoryList(k);
  GameObject* self = gameObject();
  // Contacts repeat while the ride stays inside; a line already listed stays silent until the list
  // is emptied.
  if (std::find(reported.begin(), reported.end(), self) != reported.end()) return;
  reported.emplace_back(self);
  OnTrafficViolation.Raise(this, EventArgs::Empty);
}

void TrafficCollider::AICarStartStop(Collider* col) {
  auto* driver = col->GetComponentInParent<CarAIControl>();
  auto* car = col->GetComponentInParent<CarController>();
  if (!driver || !car) return;
  if (IsRed(category())) {
    driver->SetDriving(false);
    car->SetMaxSpeed(static_cast<float>(Constants::aiVehicleLowSpeed));
    return;
  }
  // Driving doubles as the guard against a second ramp: StartAIVehicle sets it before its first
  // wait, so the next contact finds the car driving.
  if (!driver->driving()) StartRoutine(StartAIVehicle(col));
}

Routine TrafficCollider::StartAIVehicle(Collider* col) {
  // The car is held for the routine's whole run: a car destroyed meanwhile ends it.
  Ref<CarAIControl> driver = col->GetComponentInParent<CarAIControl>();
  Ref<CarController> car = col->GetComponentInParent<CarController>();
  if (!driver || !car) co_return;
  driver->SetDriving(true);
  car->SetMaxSpeed(static_cast<float>(Constants::aiVehicleLowSpeed));
  co_await WaitSeconds{1.f};
  // With a top speed of 40 the caps are 5, 10 and so on up to 40, one a frame for eight frames.
  for (int i = kSpeedStep; i <= Constants::aiVehicleTopSpeed; i += kSpeedStep) {
    if (!car) co_return;
    car->SetMaxSpeed(static_cast<float>(i));
    co_await NextFrame{};
  }
}

void TrafficCollider::Describe(TypeBuilder<TrafficCollider>& b) {
  using T = TrafficCollider;
  b.Field("cat1Collider", &T::cat1Collider);
  b.Field("cat2Collider", &T::cat2Collider);
  b.Field("cat3Collider", &T::cat3Collider);
  b.Field("cat4Collider", &T::cat4Collider);
  b.EventField("OnTrafficViolation", OnTrafficViolation);
  b.Op("ColliderTypeDefiner", &T::ColliderTypeDefiner);
  b.Op("RulesBreakeDetector", &T::RulesBreakeDetector);
  b.Op("AICarStartStop", &T::AICarStartStop);
}

HS_REGISTER(TrafficCollider);

}  // namespace hs::game
