#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bike/BikeControl.h"
#include "controller/ComponentsController.h"
#include "controller/CrashAndReward.h"
#include "law/IllegalRideDetection.h"
#include "law/PlayerHidingScript.h"
#include "law/PoliceCarController.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/services/carkit/CarController.h"
#include "platform/services/character/WalkingCharacter.h"
#include "rides/FadeInAnimatinoScript.h"
#include "scenes/city/BuiltInCity.h"
#include "traffic/IndividualLightController.h"

namespace autoplay {
namespace {

using hs::GameObject;
using hs::Input;
using hs::Vector3;

constexpr float kLaneOffset = 1.5f;  // metres right of the centre line, clear of parked cars
// Riding lawless, the bike keeps to the centre line, between the two lanes of cars, and passes
// the queues at red lights instead of waiting in them.
constexpr float kCentreLine = 0.f;
constexpr double kRidePause = 3.0;   // seconds between two presses of "Ride"
constexpr float kOffLine = 14.f;     // metres off the planned line that call for a new plan
constexpr float kCarSight = 32.f;      // metres ahead that a car is watched
constexpr float kCarHalfWidth = 1.7f;  // metres either side of the bike's line
constexpr float kCarGap = 7.f;         // metres kept behind a car
constexpr double kPatience = 6.0;      // seconds behind a standing car before edging past it
constexpr double kEdgeFor = 4.0;
constexpr double kChasedPatience = 0.5;  // seconds behind a standing car while wanted
// A ride along the streets is about this many times the straight line.
constexpr float kDetour = 1.3f;
constexpr float kNoPolice = 1e9f;      // the distance to the police while none is out
constexpr float kChasedCorner = 10.f;  // m/s through a square turn with the police close
constexpr float kPoliceClose = 80.f;   // metres: a police car this near a wanted rider is on their heels
constexpr float kDodgeSight = 40.f;    // metres ahead that an oncoming police car is dodged
constexpr float kDodgeAcross = 5.f;    // metres either side of the bike's line that it watches
// Metres from the centre line that the dodge takes the bike to: onto the footpath, between the
// lamp posts at its kerb and the people walking its middle, where no police car can follow.
constexpr float kDodgeTo = 7.4f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

bool Active(const hs::Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

AutoplayBot::AutoplayBot(const Options& options)
    : options_(options), planner_(scenes::BuiltInCity::Layout(), options.lawless ? kCentreLine : kLaneOffset) {}

bool AutoplayBot::Attach() {
  controller_ = hs::FindObjectOfType<game::ComponentsController>(true);
  missions_ = hs::FindObjectOfType<game::SetPickupAndEndPoints>(true);
  crashes_ = hs::FindObjectOfType<game::CrashAndReward>(true);
  bike_ = controller_ && controller_->bike ? controller_->bike->GetComponent<game::BikeControl>() : nullptr;
  cars_.clear();
  for (auto* car : hs::FindObjectsOfType<hs::CarController>(true)) cars_.emplace_back(car->transform());
  police_.clear();
  for (auto* car : hs::FindObjectsOfType<game::PoliceCarController>(true)) {
    cars_.emplace_back(car->transform());
    police_.emplace_back(car);
  }
  lights_ = {};
  for (auto* light : hs::FindObjectsOfType<game::IndividualLightController>(true)) {
    const int category = light->category();
    if (category > 0 && category < static_cast<int>(lights_.size()) && !lights_[category]) lights_[category] = light;
  }
  hidingZones_.clear();
  for (auto* zone : hs::FindObjectsOfType<game::PlayerHidingScript>(true))
    hidingZones_.emplace_back(zone->gameObject());
  goal_ = nullptr;
  goalKind_ = Goal::None;
  timers_ = {};
  stuck_.Reset();
  runningRed_ = false;
  replan_ = false;
  panels_.Attach(controller_.get(), crashes_.get());
  return controller_ && missions_ && bike_;
}

void AutoplayBot::PressOnce(const std::string& button) {
  Input::SetVirtualButton(button, true);
  pressed_.push_back(button);
}

void AutoplayBot::ReleasePresses() {
  for (const std::string& b : pressed_) Input::SetVirtualButton(b, false);
  pressed_.clear();
  if (keyDown_) Input::SetKey(hs::KeyCode::R, false);
  keyDown_ = false;
}

void AutoplayBot::Stand() {
  Input::SetAxis("Horizontal", 0);
  Input::SetAxis("Vertical", 0);
}

void AutoplayBot::BeforeFrame() {
  ReleasePresses();
  if (!controller_) return;
  NoteHides();
  if (panels_.Act() || hs::Time::timeScale() == 0) {
    Stand();
    return;
  }
  if (controller_->ride) {
    if (reloadWanted_ && Active(controller_->bikeCamera)) {
      Input::SetKey(hs::KeyCode::R, true);
      keyDown_ = true;
      reloadWanted_ = false;
    }
    Ride();
    return;
  }
  goal_ = nullptr;
  WalkToBike();
}

void AutoplayBot::WalkToBike() {
  game::ComponentsController& c = *controller_;
  const double now = hs::Time::unscaledTime();
  if (Active(c.rideButton) && c.fadeIsNotRuning && !c.iscrash && game::FadeInAnimatinoScript::fadeFlag) {
    Stand();
    if (now - timers_.lastRidePress > kRidePause) {
      PressOnce("Ride");
      timers_.lastRidePress = now;
    }
    return;
  }
  if (!c.playerTranfrom || !c.bike || c.iscrash || !Active(c.playerController)) {
    Stand();
    return;
  }
  // The stick moves the walker relative to the camera's heading.
  const Vector3 to = Flat(c.bike->transform()->position() - c.playerTranfrom->position());
  if (to.magnitude() < 0.5f) {
    Stand();
    return;
  }
  auto* walker = c.playerTranfrom->gameObject()->GetComponent<hs::WalkingCharacter>();
  hs::Transform* view = walker && walker->cameraTransform ? walker->cameraTransform.get() : nullptr;
  if (!view && hs::Camera::main()) view = hs::Camera::main()->transform();
  const Vector3 forward = view ? Flat(view->forward()).normalized() : Vector3(0, 0, 1);
  const Vector3 right = view ? Flat(view->right()).normalized() : Vector3(1, 0, 0);
  const Vector3 dir = to.normalized();
  Input::SetAxis("Horizontal", Vector3::Dot(dir, right));
  Input::SetAxis("Vertical", Vector3::Dot(dir, forward));
}

hs::GameObject* AutoplayBot::ChoosePickup() {
  const Vector3 from = controller_->bike->transform()->position();
  const Vector3 heading = controller_->bike->transform()->forward();
  GameObject* best = nullptr;
  float bestLength = 1e9f;
  for (const auto* offer : {&missions_->picupPoint_1, &missions_->picupPoint_2}) {
    if (!Active(*offer)) continue;
    const auto plan = planner_.PlanRide(from, heading, (*offer)->transform()->position(), options_.lawless);
    const float length = plan.found ? plan.length : 1e8f;
    if (length < bestLength) bestLength = length, best = offer->get();
  }
  return best;
}

// The zone with the shortest ride to it: the police are close, so the detour does not count.
hs::GameObject* AutoplayBot::NearestHidingZone() const {
  const Vector3 from = controller_->bike->transform()->position();
  const Vector3 heading = controller_->bike->transform()->forward();
  GameObject* best = nullptr;
  float bestLength = 1e9f;
  for (const auto& zone : hidingZones_) {
    if (!zone) continue;
    const Vector3 at = zone->transform()->position();
    const auto plan = planner_.PlanRide(from, heading, at, !RidesLawfully());
    // Off the streets there is no plan: the straight line stands in for it.
    const float length = plan.found ? plan.length : Flat(at - from).magnitude() * kDetour;
    if (length < bestLength) bestLength = length, best = zone.get();
  }
  return best;
}

// The started route's end point is the one that opened.
hs::GameObject* AutoplayBot::DeliveryPoint() const {
  for (const auto* end : {&missions_->endPoint_1, &missions_->endPoint_2})
    if (Active(*end)) return end->get();
  for (const auto& end : missions_->endPoints)
    if (Active(end)) return end.get();
  return nullptr;
}

hs::GameObject* AutoplayBot::ChooseGoal() {
  // Wanted: into the hiding zone nearest along the streets until the wanted level clears. The
  // zone is chosen once per chase, so that a turn taken on the way does not swap it.
  if (Wanted()) {
    if (goalKind_ == Goal::Hiding && goal_) return goal_.get();
    if (GameObject* zone = NearestHidingZone()) {
      goalKind_ = Goal::Hiding;
      return zone;
    }
  }
  if (goalKind_ == Goal::Hiding) goalKind_ = Goal::None;
  if (game::SetPickupAndEndPoints::missionStatus == 1) {
    goalKind_ = Goal::Delivery;
    return DeliveryPoint();
  }
  if (goalKind_ == Goal::Pickup && Active(goal_)) return goal_.get();
  goalKind_ = Goal::Pickup;
  return ChoosePickup();
}

void AutoplayBot::Replan(GameObject* goal) {
  hs::Transform* t = controller_->bike->transform();
  auto plan = planner_.PlanRide(t->position(), t->forward(), goal->transform()->position(), !RidesLawfully());
  // Off the streets (a crash into a lot, a bay): straight for the goal until a street is reached.
  if (!plan.found) plan.points = {goal->transform()->position()};
  pilot_.Follow(plan.points, t->position());
  stopLines_ = plan.stopLines;
  nextStopLine_ = 0;
  runningRed_ = false;
  replan_ = false;
}

void AutoplayBot::Ride() {
  game::ComponentsController& c = *controller_;
  if (!bike_->activeControl || !Active(c.bikeController)) {
    Stand();
    return;
  }
  hs::Transform* t = c.bike->transform();
  BikePilot::Sight sight;
  sight.position = t->position();
  sight.forward = Flat(t->forward()).normalized();
  sight.speed = c.rbBike ? Flat(c.rbBike->velocity()).magnitude() : 0;

  GameObject* goal = ChooseGoal();
  if (!goal) {
    goal_ = nullptr;
    Stand();
    return;
  }
  const bool newGoal = goal != goal_.get();
  goal_ = goal;
  const bool lost = pilot_.offLine(sight.position) > kOffLine;
  if (newGoal || !pilot_.following() || lost || replan_) Replan(goal);

  sight.stopIn = StopDistance(sight);
  if (goalKind_ == Goal::Hiding && game::PlayerHidingScript::isPlayerHided) sight.stopIn = 0;
  // Slow through a corner with the police close is caught: a chased rider takes it faster.
  pilot_.SetCornerSpeed(Chased(sight.position) ? kChasedCorner : BikePilot::kCorner);
  // The pilot keeps the bike on its line; told the bike is beside where it is, it rides beside
  // the line, round the police car coming at it.
  BikePilot::Sight steered = sight;
  steered.position -= Vector3(sight.forward.z, 0, -sight.forward.x) * DodgeOffset(sight);
  BikePilot::Controls controls = pilot_.Step(steered);
  const float wanted = controls.throttle;
  if (Unstick(sight, wanted)) return;
  Input::SetAxis("Horizontal", controls.steer);
  Input::SetAxis("Vertical", controls.throttle);
}

float AutoplayBot::StopDistance(const BikePilot::Sight& sight) {
  const double now = hs::Time::time();
  float stop = now < timers_.edgeUntil ? -1 : CarAhead(sight);
  // A car that stays put (parked, or stuck itself) is passed slowly rather than waited for; with
  // the police on its heels the rider has no patience at all.
  const double patience = Wanted() ? kChasedPatience : kPatience;
  if (stop >= 0 && sight.speed < 0.5f) {
    if (timers_.carWaitSince < 0) timers_.carWaitSince = now;
    if (now - timers_.carWaitSince > patience) timers_.edgeUntil = now + kEdgeFor;
  } else if (stop < 0 || sight.speed > 2) {
    timers_.carWaitSince = -1;
  }
  // Wanted, a red light is run only with the police close: standing there would be the catch.
  if (RidesLawfully() && !Chased(sight.position)) {
    const float red = RedLightAhead(sight);
    if (red >= 0 && (stop < 0 || red < stop)) stop = red;
  }
  return stop;
}

float AutoplayBot::RedLightAhead(const BikePilot::Sight& sight) {
  const auto& lines = scenes::BuiltInCity::Layout().stopLines;
  while (nextStopLine_ < stopLines_.size()) {
    const auto& line = lines[stopLines_[nextStopLine_]];
    const float past = Vector3::Dot(line.direction, Flat(sight.position - line.position));
    if (past < -line.size.z / 2) break;
    ++nextStopLine_;
    runningRed_ = false;
  }
  if (nextStopLine_ >= stopLines_.size()) return -1;
  const auto& line = lines[stopLines_[nextStopLine_]];
  // Yellow or red: a head stops being green as it turns yellow.
  const bool* red = game::IndividualLightController::RedFlag(line.category);
  const auto& head = line.category > 0 && line.category < 5 ? lights_[line.category] : lights_[0];
  const bool stop = (red && *red) || (head && !head->isYellowToRed);
  if (!stop) {
    runningRed_ = false;
    return -1;
  }
  const float distance = Vector3::Dot(line.direction, Flat(line.position - sight.position)) - line.size.z / 2;
  // Too close to stop when it turned red: ride on, as a careful rider would.
  const float braking = sight.speed * sight.speed / (2 * BikePilot::kBraking * 1.6f);
  if (runningRed_ || distance < braking - 1) {
    runningRed_ = true;
    return -1;
  }
  return distance;
}

float AutoplayBot::CarAhead(const BikePilot::Sight& sight) const {
  const Vector3 right(sight.forward.z, 0, -sight.forward.x);
  const bool chased = Wanted();
  float nearest = -1;
  for (const auto& car : cars_) {
    if (!car || !car->gameObject()->activeInHierarchy()) continue;
    // Standing still for the police is being caught: the rider rides on past them.
    if (chased && car->gameObject()->GetComponent<game::PoliceCarController>()) continue;
    const Vector3 rel = Flat(car->position() - sight.position);
    const float along = Vector3::Dot(rel, sight.forward);
    if (along <= 0 || along > kCarSight) continue;
    if (std::fabs(Vector3::Dot(rel, right)) > kCarHalfWidth) continue;
    const float gap = std::max(0.f, along - kCarGap);
    if (nearest < 0 || gap < nearest) nearest = gap;
  }
  return nearest;
}

float AutoplayBot::DodgeOffset(const BikePilot::Sight& sight) const {
  if (!Wanted()) return 0;
  const Vector3 right(sight.forward.z, 0, -sight.forward.x);
  float offset = 0;
  float nearest = kDodgeSight;
  for (const auto& car : police_) {
    if (!car || !car->isRuning) continue;
    const Vector3 rel = Flat(car->transform()->position() - sight.position);
    const float along = Vector3::Dot(rel, sight.forward);
    const float across = Vector3::Dot(rel, right);
    if (along <= 0 || along >= nearest || std::fabs(across) > kDodgeAcross) continue;
    nearest = along;
    // Away from the side the car is on; straight at the bike, to the right.
    offset = across > 0.3f ? -kDodgeTo : kDodgeTo;
  }
  // Measured from the street's centre line, which the bike's own line keeps clear of by its lane.
  return offset == 0 ? 0 : offset - (options_.lawless ? kCentreLine : kLaneOffset);
}

// Lawless until wanted: a rider with the police after them breaks no more rules than they must,
// and one who has shaken them off keeps to the rules until the delivery is over.
bool AutoplayBot::RidesLawfully() const { return !options_.lawless || Wanted() || hidden_; }

void AutoplayBot::NoteHides() {
  const uint64_t raises = game::PlayerHidingScript::OnHideSuccessEvent.raiseCount();
  if (raises != hideRaises_) hidden_ = true;
  hideRaises_ = raises;
  if (game::SetPickupAndEndPoints::missionStatus == 0) hidden_ = false;
}

bool AutoplayBot::Wanted() { return game::IllegalRideDetection::trafficCounter > 0; }

bool AutoplayBot::Chased(const Vector3& from) const { return Wanted() && NearestPolice(from) < kPoliceClose; }

float AutoplayBot::NearestPolice(const Vector3& from) const {
  float nearest = kNoPolice;
  for (const auto& car : police_)
    if (car && car->isRuning) nearest = std::min(nearest, Flat(car->transform()->position() - from).magnitude());
  return nearest;
}

bool AutoplayBot::Unstick(const BikePilot::Sight& sight, float wanted) {
  const double now = hs::Time::time();
  hs::Transform* t = controller_->bike->transform();
  // Fallen over or on its back: the reset button rights it.
  if (t->up().y < 0.5f) {
    if (timers_.fallenSince < 0) timers_.fallenSince = now;
    if (now - timers_.fallenSince > 1.0) {
      PressOnce("ReSpwan");
      timers_.fallenSince = -1;
    }
    Stand();
    return true;
  }
  timers_.fallenSince = -1;
  const StuckRider::Action action = stuck_.Step(wanted, sight.speed, now);
  if (action == StuckRider::Action::None) return false;
  if (action == StuckRider::Action::Backing) {
    Input::SetAxis("Vertical", -1);
    Input::SetAxis("Horizontal", 0);
    return true;
  }
  if (action == StuckRider::Action::ResetButton) PressOnce("ReSpwan");
  replan_ = true;  // plan afresh from wherever it ends up
  return true;
}

}  // namespace autoplay

namespace autoplay {

std::string AutoplayBot::Status() const {
  if (!controller_ || !controller_->bike) return "no game";
  const game::ComponentsController& c = *controller_;
  const Vector3 p = c.ride ? c.bike->transform()->position() : c.playerTranfrom->position();
  const Vector3 f = c.bike->transform()->forward();
  const Vector3 g = goal_ ? goal_->transform()->position() : Vector3::zero;
  char police[32] = "none out";
  if (const float d = NearestPolice(p); d < kNoPolice) std::snprintf(police, sizeof police, "%.0f m", d);
  char text[360];
  std::snprintf(
      text, sizeof text,
      "t %.1f %s at %.1f,%.1f,%.1f heading %.0f speed %.1f goal %s %.1f,%.1f left %.0f m mission %d axes %.2f,%.2f "
      "wanted %d%s police %s",
      hs::Time::time(), c.ride ? "riding" : "on foot", p.x, p.y, p.z, std::atan2(f.x, f.z) * 57.3f,
      c.rbBike ? c.rbBike->velocity().magnitude() : 0.f, goal_ ? goal_->name().c_str() : "-", g.x, g.z,
      pilot_.remaining(p), game::SetPickupAndEndPoints::missionStatus, Input::GetAxisRaw("Horizontal"),
      Input::GetAxisRaw("Vertical"), game::IllegalRideDetection::trafficCounter,
      game::PlayerHidingScript::isPlayerHided ? " hidden" : "", police);
  return text;
}

}  // namespace autoplay
