/*
 * Samples the surface under one wheel each physics step and turns it into two clocks, one for
 * off-road riding and one for riding against the lawful direction. The off-road clock runs in a
 * routine and raises a mission failure at its limit. The wrong-way clock runs in the frame update,
 * is wound back by a routine, and at its limit counts as a violation. Those and the reported
 * traffic violations share one path that raises the count, names the violation, tells listeners
 * and sends police cars. A reset stops both routines and clears the clocks and the count.
 */
#include "law/IllegalRideDetection.h"

#include "base/ComponentsControllerEvents.h"
#include "base/Constants.h"
#include "law/PoliceCarController.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/math/Mathf.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/character/ProgressBar.h"
#include "traffic/TrafficCollider.h"

namespace hs::game {

namespace {

// Heading within about 37 degrees of the reverse of the lawful direction counts as wrong.
constexpr float kWrongWayMargin = 0.2f;

void ShowBar(ProgressBar* bar, bool shown) {
  if (bar) bar->SetShown(shown);
}

void SetBar(ProgressBar* bar, float value) {
  if (bar) bar->SetValue(value);
}

// A surface that is neither one of these nor tagged Road leaves the off-road state as it was.
bool IsOffRoad(const GameObject& surface) { return surface.CompareTag("Grass") || surface.CompareTag("Footpath"); }

void Send(GameObject* car) {
  if (auto* police = car ? car->GetComponent<PoliceCarController>() : nullptr) police->isRuning = true;
}

bool Chasing(GameObject* car) {
  auto* police = car ? car->GetComponent<PoliceCarController>() : nullptr;
  return police && police->isRuning;
}

}  // namespace

// ---- Creation and start ----

void IllegalRideDetection::Awake() {
  isColliderAssinged = false;
  isRoutineRuning = false;
  isRoutineWrongRoadNegRuning = false;
  wrongRoadNotFinned = true;
  offRoadNotFinned = true;
  trafficCounter = Constants::miniumViolatedRules;
  ShowBar(OffRoadPb, false);
  ShowBar(WrongWayDrivingPb, false);
  PoliceCarInitializer();
}

void IllegalRideDetection::PoliceCarInitializer() {
  for (int k = 1; k <= kCategories; ++k) {
    // The road layers follow one another, so k = 3 gives cat3Road and the third list.
    std::vector<Ref<GameObject>>& cars = *PoliceCars(cat1Road + k - 1);
    // The lists are static and outlive a scene, so cars of an earlier one must go first.
    cars.clear();
    for (GameObject* car : GameObject::FindGameObjectsWithTag("Cat" + std::to_string(k) + "PoliceCar"))
      cars.emplace_back(car);
    // Dispatch picks between the first two cars of a category; with fewer it sends what there is.
    if (cars.size() < 2)
      Log::Error("IllegalRideDetection: road category " + std::to_string(k) + " has " + std::to_string(cars.size()) +
                 " police car(s), needs at least 2");
  }
}

void IllegalRideDetection::Start() {
  ComponentsControllerEvents::OnResetEvent.Subscribe(this, &IllegalRideDetection::OnIllegalRideDetectionReseted);
  TrafficCollider::OnTrafficViolation.Subscribe(this, &IllegalRideDetection::OnTrafficViolated);
  i = 0;
}

// ---- Ground sampling, each physics step ----

bool IllegalRideDetection::Delivering() { return SetPickupAndEndPoints::missionStatus != 0; }

void IllegalRideDetection::FixedUpdate() {
  if (!isColliderAssinged) return;
  if (!wheelCol) {
    if (!reportedMissingWheel_) Log::Error("IllegalRideDetection on " + name() + ": the ride gave no wheel to sample");
    // Keeps the error to one line instead of one in each physics step.
    reportedMissingWheel_ = true;
    return;
  }
  // With the wheel in the air nothing is judged, and the last road type stays for the dispatch.
  if (!wheelCol->GetGroundHit(hit) || !hit.collider) return;
  const GameObject& surface = *hit.collider->gameObject();
  if (offRoadNotFinned && Delivering()) OffRoadCheck(surface);
  if (wrongRoadNotFinned && Delivering()) WrongWayCheck(surface);
  roadTypeNum = surface.layer();
}

void IllegalRideDetection::OffRoadCheck(const GameObject& surface) {
  if (IsOffRoad(surface)) {
    // The flag keeps each further step on the grass from starting another routine.
    if (!isRoutineRuning) {
      isRoutineRuning = true;
      offRoadProg = StartRoutine(OffRoadProgress());
    }
    if (wrongRoadNotFinned) {
      // Off the road there is no lawful direction, so the wrong-way clock pauses; its time is
      // kept.
      isWrongDriving = false;
      if (isRoutineWrongRoadNegRuning) {
        StopWrongWayRecovery();
        ShowBar(WrongWayDrivingPb, false);
      }
    }
    return;
  }
  // Stops the routine but leaves i alone: a ride that returns at i = 5 goes on from 5 when it next
  // leaves the road.
  if (surface.CompareTag("Road") && isRoutineRuning) {
    isRoutineRuning = false;
    StopRoutine(offRoadProg);
    ShowBar(OffRoadPb, false);
  }
}

void IllegalRideDetection::WrongWayCheck(const GameObject& surface) {
  if (!surface.CompareTag("Road") || surface.layer() < cat1Road || surface.layer() > cat6Road) return;
  if (DotProduct(transform()->forward(), LawfulDirection(surface.layer()))) {
    isWrongDriving = true;
    if (isRoutineWrongRoadNegRuning) StopWrongWayRecovery();
    return;
  }
  isWrongDriving = false;
  // Winding back needs at least one rounded second: 2.3 s starts it, 0.3 s does not. The flag
  // prevents a second routine.
  if (Mathf::RoundToInt(time) >= 1 && wrongRoadNotFinned && !isRoutineWrongRoadNegRuning) {
    wrongWayNegProg = StartRoutine(WrongWayNegativeProgress());
    return;
  }
  // Under half a second the wrong way leaves nothing to wind back: the empty bar goes at once
  // instead of staying on screen until the next reset.
  if (Mathf::RoundToInt(time) < 1 && !isRoutineWrongRoadNegRuning) ShowBar(WrongWayDrivingPb, false);
}

// Both directions have length 1, so the product is the cosine of the angle between them. With a
// reverse value of -1, a product of -0.9 gives -1.1 and is wrong, while -0.7 gives -0.9 and is
// not. A zero lawful direction gives -0.2 and so is not wrong.
bool IllegalRideDetection::DotProduct(const Vector3& forward, const Vector3& lawful) {
  return Vector3::Dot(forward, lawful) - kWrongWayMargin <= Constants::dotProductReverseValue;
}

// Categories 5 and 6 borrow the references of 1 and 4, and 2 and 3 run against their reference's
// right axis. A reference that is not set gives zero.
Vector3 IllegalRideDetection::LawfulDirection(int layer) const {
  auto right = [](const Ref<Transform>& reference) { return reference ? reference->right() : Vector3::zero; };
  switch (layer) {
    case cat1Road:
    case cat5Road:
      return right(cat1Col);
    case cat2Road:
      return right(cat2Col) * -1.f;
    case cat3Road:
      return right(cat3Col) * -1.f;
    case cat4Road:
    case cat6Road:
      return right(cat4Col);
    default:
      return Vector3::zero;
  }
}

void IllegalRideDetection::StopWrongWayRecovery() {
  StopRoutine(wrongWayNegProg);
  // A stopped routine never reaches its own last line, so the flag has to be cleared here.
  isRoutineWrongRoadNegRuning = false;
}

// ---- Each frame ----

void IllegalRideDetection::Update() {
  if (isWrongDriving) WrongWayDrivingProgess();
  // At the full count wrong-way checks stay off until a reset.
  if (trafficCounter == Constants::maximumViolatedRules) wrongRoadNotFinned = false;
}

void IllegalRideDetection::WrongWayDrivingProgess() {
  ShowBar(WrongWayDrivingPb, true);
  time += Time::deltaTime();
  const int seconds = Mathf::RoundToInt(time);
  // The rounded time reaches the limit about half a second early. Clearing both flags below makes
  // this happen once, as the ground check can no longer turn the clock on again.
  if (seconds == Constants::rulesViolationTimeLimit) {
    wrongRoadNotFinned = false;
    // Set only around this direct call, so that the shared handler names a wrong way and not a red
    // light.
    countingWrongWay_ = true;
    OnTrafficViolated(nullptr, EventArgs::Empty);
    countingWrongWay_ = false;
    ShowBar(WrongWayDrivingPb, false);
    isWrongDriving = false;
  }
  SetBar(WrongWayDrivingPb, static_cast<float>(seconds * 10));
}

// ---- Routines ----

Routine IllegalRideDetection::OffRoadProgress() {
  isRoutineRuning = true;
  ShowBar(OffRoadPb, true);
  for (;;) {
    if (i > Constants::offRoadDriveTimeLimit) {
      ShowBar(OffRoadPb, false);
      co_return;
    }
    if (i == Constants::offRoadDriveTimeLimit) {
      // Closed before the event, so a listener that resets the detector at once does not have its
      // reset overwritten.
      offRoadNotFinned = false;
      OnOffRoadMissionFailed.Raise(Constants::offRoadFailReason, true, false, false);
    }
    // The cast comes before the division to keep the fraction; the caption code reverses this same
    // formula.
    SetBar(OffRoadPb, static_cast<float>(i) / Constants::offRoadDriveInterval * 10.f);
    co_await WaitSeconds{1.f};
    ++i;
  }
}

Routine IllegalRideDetection::WrongWayNegativeProgress() {
  isRoutineWrongRoadNegRuning = true;
  ShowBar(WrongWayDrivingPb, true);
  // Each second takes 1 off the clock and 10 off the bar: 2.3 s needs two passes and leaves 0.3 s,
  // which counts towards the next wrong turn. Turning the wrong way earlier stops the routine, and
  // the clock goes on from what is left.
  while (Mathf::RoundToInt(time) > 0) {
    co_await WaitSeconds{1.f};
    if (WrongWayDrivingPb) WrongWayDrivingPb->SetValue(WrongWayDrivingPb->value() - 10.f);
    time -= 1.f;
  }
  co_await NextFrame{};
  ShowBar(WrongWayDrivingPb, false);
  isRoutineWrongRoadNegRuning = false;
}

// ---- Violations and dispatch ----

void IllegalRideDetection::OnTrafficViolated(Object*, const EventArgs&) {
  // At the maximum all cars have been sent already, so further violations are neither counted nor
  // announced.
  if (trafficCounter >= Constants::maximumViolatedRules) return;
  ++trafficCounter;
  // Must be set before the event below, because its listeners read the name while handling it.
  lastViolation = countingWrongWay_ ? kWrongWay : kRedLight;
  const int roadType = roadTypeNum;
  // The place of the violation, from which the nearer car is chosen.
  vechiclePosition = transform()->position();
  OnTrafficCounterIncrement.Raise(nullptr, EventArgs::Empty);
  if (trafficCounter < Constants::maximumViolatedRules)
    PoliceChasing(roadType);
  else
    PoliceChasingAllCar();
}

void IllegalRideDetection::TrafficCounterDecrement() {
  // The count goes straight to zero, not down by one.
  if (trafficCounter >= Constants::miniumViolatedRules) trafficCounter = 0;
}

std::vector<Ref<GameObject>>* IllegalRideDetection::PoliceCars(int roadType) {
  static const std::array<std::vector<Ref<GameObject>>*, kCategories> arrays = {
      &cat1PoliceCar, &cat2PoliceCar, &cat3PoliceCar, &cat4PoliceCar, &cat5PoliceCar, &cat6PoliceCar};
  // Other layers, such as that of a lawn, have no list, so callers with an unchecked layer must
  // test for null.
  if (roadType < cat1Road || roadType > cat6Road) return nullptr;
  return arrays[static_cast<size_t>(roadType - cat1Road)];
}

void IllegalRideDetection::PoliceChasing(int roadType) {
  const std::vector<Ref<GameObject>>* cars = PoliceCars(roadType);
  if (!cars || cars->empty()) return;
  if (cars->size() < 2) {
    Send((*cars)[0]);
    return;
  }
  DistanceMeasure((*cars)[0], (*cars)[1]);
}

void IllegalRideDetection::DistanceMeasure(GameObject* a, GameObject* b) {
  // When one of the pair is already chasing, a further violation on this category sends both.
  if (Chasing(a) || Chasing(b)) {
    Send(a);
    Send(b);
    return;
  }
  if (!a || !b) {
    Send(a ? a : b);
    return;
  }
  // Squared distances order the cars just as well and need no root; on a tie the first car goes.
  const float da = (a->transform()->position() - vechiclePosition).sqrMagnitude();
  const float db = (b->transform()->position() - vechiclePosition).sqrMagnitude();
  Send(db < da ? b : a);
}

void IllegalRideDetection::PoliceChasingAllCar() {
  for (int layer = cat1Road; layer <= cat6Road; ++layer)
    for (GameObject* car : *PoliceCars(layer)) Send(car);
}

// ---- Reset ----

void IllegalRideDetection::OnIllegalRideDetectionReseted() {
  SetBar(OffRoadPb, 0);
  SetBar(WrongWayDrivingPb, 0);
  wrongRoadNotFinned = true;
  offRoadNotFinned = true;
  // Both routines are stopped before the bars are hidden and the clocks cleared, or a later step
  // would change them again.
  if (isRoutineWrongRoadNegRuning) StopWrongWayRecovery();
  if (isRoutineRuning) {
    StopRoutine(offRoadProg);
    isRoutineRuning = false;
  }
  ShowBar(OffRoadPb, false);
  ShowBar(WrongWayDrivingPb, false);
  i = 0;
  trafficCounter = 0;
  lastViolation.clear();
  time = 0;
  isWrongDriving = false;
}

void IllegalRideDetection::Describe(TypeBuilder<IllegalRideDetection>& b) {
  using D = IllegalRideDetection;
  b.EventField("OnOffRoadMissionFailed", OnOffRoadMissionFailed);
  b.EventField("OnTrafficCounterIncrement", OnTrafficCounterIncrement);
  // Static members are registered by plain address and those of each detector through D.
  b.Field("trafficCounter", &trafficCounter);
  b.Field("offRoadNotFinned", &offRoadNotFinned);
  b.Field("roadTypeNum", &roadTypeNum);
  b.Field("lastViolation", &lastViolation);
  b.Field("cat1PoliceCar", &cat1PoliceCar);
  b.Field("cat2PoliceCar", &cat2PoliceCar);
  b.Field("cat3PoliceCar", &cat3PoliceCar);
  b.Field("cat4PoliceCar", &cat4PoliceCar);
  b.Field("cat5PoliceCar", &cat5PoliceCar);
  b.Field("cat6PoliceCar", &cat6PoliceCar);
  b.Field("wheelCol", &D::wheelCol);
  b.Field("isColliderAssinged", &D::isColliderAssinged);
  b.Field("OffRoadPb", &D::OffRoadPb);
  b.Field("WrongWayDrivingPb", &D::WrongWayDrivingPb);
  b.Field("cat1Col", &D::cat1Col);
  b.Field("cat2Col", &D::cat2Col);
  b.Field("cat3Col", &D::cat3Col);
  b.Field("cat4Col", &D::cat4Col);
  b.Field("isRoutineRuning", &D::isRoutineRuning);
  b.Field("isRoutineWrongRoadNegRuning", &D::isRoutineWrongRoadNegRuning);
  b.Field("isWrongDriving", &D::isWrongDriving);
  b.Field("wrongRoadNotFinned", &D::wrongRoadNotFinned);
  b.Field("vechiclePosition", &D::vechiclePosition);
  b.Field("time", &D::time);
  b.Field("i", &D::i);
  b.Op("TrafficCounterDecrement", &D::TrafficCounterDecrement);
  b.Op("PoliceChasing", &D::PoliceChasing);
  b.Op("PoliceChasingAllCar", &D::PoliceChasingAllCar);
  b.Op("OnTrafficViolated", &D::OnTrafficViolated);
  b.Op("OnIllegalRideDetectionReseted", &D::OnIllegalRideDetectionReseted);
}

HS_REGISTER(IllegalRideDetection);

}  // namespace hs::game
