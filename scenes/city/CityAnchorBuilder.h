#pragma once
#include <array>
#include <vector>

#include "scenes/city/CityLayout.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace scenes {

// The named places of the city that behaviours and later builders hang on: landmarks, the four
// lawful-direction references, car lanes and walking loops as waypoint objects, police spots,
// street lamps, junctions with their stop lines and light spots, the shop and hiding zones (box
// triggers) and the sky. The delivery routes come with the deliveries.
class CityAnchorBuilder {
 public:
  struct Zone {
    hs::GameObject* zone = nullptr;    // carries the box trigger
    hs::GameObject* marker = nullptr;  // hiding zones: shown while the police are after the player
  };
  struct Result {
    std::array<hs::GameObject*, 4> directionReferences{};  // cat1Col .. cat4Col
    std::vector<hs::GameObject*> landmarks;
    std::vector<hs::GameObject*> carLanes;     // each with its waypoints as children, in order
    std::vector<hs::GameObject*> walkLoops;    // likewise
    std::vector<hs::GameObject*> policeSpots;  // named PoliceSpot_Cat<k>_<n> for road layer 10 + k
    std::vector<hs::GameObject*> lamps;
    std::vector<hs::GameObject*> junctions;
    std::vector<hs::GameObject*> stopLines;   // by stop-line index of the layout
    std::vector<hs::GameObject*> lightSpots;  // by stop-line index
    std::vector<Zone> hidingZones;
    Zone bikeShop, paintShop;
    hs::GameObject* bikeAtPS = nullptr;    // where the bike is parked after a police catch
    hs::GameObject* playerAtPS = nullptr;  // where the walking player is put then
    hs::GameObject* sky = nullptr;
    hs::GameObject* sun = nullptr;
  };
  static Result Build(hs::Scene& scene, const CityLayout& city);
};

}  // namespace scenes
