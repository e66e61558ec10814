#include "app/autoplay/NoviceSight.h"

#include <cmath>
#include <cstdlib>

#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"
#include "controller/ComponentsController.h"
#include "law/IllegalRideDetection.h"
#include "law/PoliceCarController.h"
#include "minimap/RouteGuide.h"
#include "minimap/TargetGuide.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/services/carkit/CarController.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "traffic/IndividualLightController.h"

namespace autoplay {
namespace {

using hs::Vector3;

constexpr float kViewDistance = 70.f;  // metres within which lights and cars are made out
constexpr float kMapReach = 80.f;      // metres from the player to the minimap's edge
constexpr float kRouteReach = 140.f;   // metres of route line drawn ahead
// A light head stands on the kerb to the right of the lane it governs, a few metres past the
// place to stand for it.
constexpr float kLightRightMin = 0.f;
constexpr float kLightRightMax = 14.f;
constexpr float kStandBeforeLight = 7.f;
constexpr float kCarHalfWidth = 1.8f;  // metres either side of the heading that a car is in the way
constexpr float kCarGap = 7.f;         // metres kept behind a car

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
bool Shown(const hs::Ref<hs::GameObject>& o) { return o && o->activeInHierarchy(); }
bool Lit(const hs::Ref<hs::Light>& lamp) { return lamp && lamp->intensity() > 0; }

// In the picture: in front of the camera, within its frame and near enough to make out.
bool InView(const Vector3& at) {
  const hs::Camera* view = hs::Camera::main();
  if (!view) return false;
  const Vector3 v = view->WorldToViewportPoint(at);
  return v.z > 0 && v.z < kViewDistance && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

float Bar(const hs::Ref<hs::ProgressBar>& bar) {
  return bar && bar->gameObject()->activeInHierarchy() ? bar->value() : 0;
}

// The number a text begins with ("213 m", "58"); negative without one.
float Number(const hs::Ref<hs::Text>& text) {
  if (!text || !text->gameObject()->activeInHierarchy()) return -1;
  const std::string& s = text->text();
  char* end = nullptr;
  const float value = std::strtof(s.c_str(), &end);
  return end == s.c_str() ? -1 : value;
}

}  // namespace

void NoviceSight::Attach() {
  controller_ = hs::FindObjectOfType<game::ComponentsController>(true);
  route_ = hs::FindObjectOfType<game::RouteGuide>(true);
  guide_ = hs::FindObjectOfType<game::TargetGuide>(true);
  auto* camera = hs::FindObjectOfType<game::BikeCamera>(true);
  bikeCamera_ = camera;
  detection_ = hs::FindObjectOfType<game::IllegalRideDetection>(true);
  lights_.clear();
  for (auto* light : hs::FindObjectsOfType<game::IndividualLightController>(true)) lights_.emplace_back(light);
  cars_.clear();
  for (auto* car : hs::FindObjectsOfType<hs::CarController>(true)) cars_.emplace_back(car->transform());
  for (auto* car : hs::FindObjectsOfType<game::PoliceCarController>(true)) cars_.emplace_back(car->transform());
}

NoviceSight::View NoviceSight::Look() const {
  View view;
  if (!controller_ || !controller_->bike || !controller_->playerTranfrom) return view;
  const game::ComponentsController& c = *controller_;
  view.riding = c.ride && Shown(c.bikeController);
  view.canMount = Shown(c.rideButton);
  hs::Transform* bike = c.bike->transform();
  hs::Transform* me = view.riding ? bike : c.playerTranfrom.get();
  view.position = Flat(me->position());
  view.heading = Flat(me->forward()).normalized();
  view.fallen = view.riding && bike->up().y < 0.5f;
  if (const hs::Camera* camera = hs::Camera::main()) {
    view.camForward = Flat(camera->transform()->forward()).normalized();
    view.camRight = Flat(camera->transform()->right()).normalized();
  }
  if (bikeCamera_ && view.riding) {
    const float dial = Number(bikeCamera_->BikeUI.speedText);
    view.speed = dial > 0 ? dial / game::BikeControl::kSpeedFactor : 0;
  }
  const Vector3 toBike = Flat(bike->position()) - view.position;
  view.bikeOnMap = toBike.magnitude() < kMapReach;
  if (view.bikeOnMap) view.bike = Flat(bike->position());
  if (detection_) {
    view.offRoad = Bar(detection_->OffRoadPb);
    view.wrongWay = Bar(detection_->WrongWayDrivingPb);
  }
  for (const auto& star : c.starIconList)
    if (star && star->isActiveAndEnabled()) ++view.stars;
  LookAtRoute(view);
  LookAtGuide(view);
  if (view.riding) {
    LookAtLights(view);
    LookAtCars(view);
  }
  return view;
}

void NoviceSight::LookAtRoute(View& view) const {
  if (!route_ || !route_->HasRoute()) return;
  // The line is drawn from near the player for a stretch ahead: cut where that ends.
  float left = kRouteReach;
  Vector3 last = view.position;
  for (const Vector3& at : route_->RoutePoints()) {
    const Vector3 p = Flat(at);
    const float step = (p - last).magnitude();
    if (step > left) {
      view.route.push_back(last + (p - last) * (left / step));
      return;
    }
    left -= step;
    view.route.push_back(p);
    last = p;
  }
  view.routeToEnd = true;
  // The last stretch, which starts at the player.
  if (view.route.size() == 1) view.route.insert(view.route.begin(), view.position);
}

void NoviceSight::LookAtGuide(View& view) const {
  if (!guide_) return;
  view.arrowShown = Shown(guide_->arrow);
  if (view.arrowShown && guide_->pointer) view.arrowTurn = -guide_->pointer->transform()->localEulerAngles().z;
  view.targetAway = view.arrowShown ? Number(guide_->distanceText) : Number(guide_->seenDistanceText);
}

void NoviceSight::LookAtLights(View& view) const {
  const Vector3 right(view.heading.z, 0, -view.heading.x);
  for (const auto& light : lights_) {
    if (!light || !light->gameObject()->activeInHierarchy()) continue;
    hs::Transform* head = light->transform();
    // Its lamps face the traffic it governs: towards the player.
    if (Vector3::Dot(Flat(head->forward()).normalized(), view.heading) > -0.8f) continue;
    const Vector3 rel = Flat(head->position()) - view.position;
    const float along = Vector3::Dot(rel, view.heading);
    const float aside = Vector3::Dot(rel, right);
    if (along <= 0 || aside < kLightRightMin || aside > kLightRightMax) continue;
    if (!InView(head->position() + Vector3(0, 3, 0))) continue;
    if (!Lit(light->redLight) && !Lit(light->yellowLight)) continue;
    const float stop = along - kStandBeforeLight;
    if (view.lightStop < 0 || stop < view.lightStop) view.lightStop = std::max(0.f, stop);
  }
}

void NoviceSight::LookAtCars(View& view) const {
  const Vector3 right(view.heading.z, 0, -view.heading.x);
  for (const auto& car : cars_) {
    if (!car || !car->gameObject()->activeInHierarchy()) continue;
    const Vector3 rel = Flat(car->position()) - view.position;
    const float along = Vector3::Dot(rel, view.heading);
    if (along <= 0 || std::fabs(Vector3::Dot(rel, right)) > kCarHalfWidth) continue;
    if (!InView(car->position())) continue;
    const float gap = std::max(0.f, along - kCarGap);
    if (view.carAhead < 0 || gap < view.carAhead) view.carAhead = gap;
  }
}

}  // namespace autoplay
