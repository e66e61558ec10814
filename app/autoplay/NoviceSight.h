#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Ref.h"

namespace hs {
class ProgressBar;
class Transform;
}  // namespace hs

namespace hs::game {
class BikeCamera;
class ComponentsController;
class IllegalRideDetection;
class IndividualLightController;
class RouteGuide;
class TargetGuide;
}  // namespace hs::game

namespace autoplay {

// What a person playing sees, read from the screen's parts and nothing else: the route line (the
// chevrons on the road ahead and the minimap's line), the guidance arrow and its distance, the
// bike's mark on the minimap, the dashboard's speed, the labelled bars, the wanted stars, the
// traffic lights and cars in view (near enough and in front of the camera) and the "Ride"
// button. Where the player is stands in for where the screen puts them: at its centre, the route
// and the minimap drawn around them.
class NoviceSight {
 public:
  struct View {
    bool riding = false;     // on the bike, with its dashboard up
    bool canMount = false;   // the "Ride" button shows
    bool fallen = false;     // the bike lies on its side
    hs::Vector3 position;    // the player's, on the ground
    hs::Vector3 heading;     // the way the player faces, on the ground
    hs::Vector3 camForward;  // the camera's forward and right, on the ground
    hs::Vector3 camRight;
    float speed = 0;  // m/s, from the dashboard
    // The route line's part in sight, from near the player on; empty without a route.
    std::vector<hs::Vector3> route;
    bool routeToEnd = false;  // the whole way to the target is in sight
    bool arrowShown = false;
    float arrowTurn = 0;    // degrees the arrow points right of straight up
    float targetAway = -1;  // metres, from the arrow's or the marker's text; negative: none
    bool bikeOnMap = false;
    hs::Vector3 bike;     // the bike's mark, while on the minimap
    float offRoad = 0;    // the off-road bar, 0 to 100
    float wrongWay = 0;   // the wrong-way bar, 0 to 100
    int stars = 0;        // the wanted level shown
    // Metres along the heading to where to stand for the light ahead (red or yellow); negative:
    // no such light in sight.
    float lightStop = -1;
    // Metres along the heading to the nearest car in the way; negative: none in sight.
    float carAhead = -1;
  };

  // The scene's screen parts; after every scene load.
  void Attach();
  View Look() const;

 private:
  void LookAtLights(View& view) const;
  void LookAtCars(View& view) const;
  void LookAtRoute(View& view) const;
  void LookAtGuide(View& view) const;

  hs::Ref<game::ComponentsController> controller_;
  hs::Ref<game::RouteGuide> route_;
  hs::Ref<game::TargetGuide> guide_;
  hs::Ref<game::BikeCamera> bikeCamera_;
  hs::Ref<game::IllegalRideDetection> detection_;
  std::vector<hs::Ref<game::IndividualLightController>> lights_;
  std::vector<hs::Ref<hs::Transform>> cars_;
};

}  // namespace autoplay
