#pragma once

#include <vector>
#include "base/GameNamespace.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace hs::game {
class IllegalRideDetection;
class PlayerHidingScript;
class PoliceCarController;
}  // namespace hs::game

namespace scenes {

struct CityBuild;

// Adds the rule detectors of the rides, the police cars and the hiding zones to a city scene,
// and ties them to the direction references and the rule bars.
class CityLawBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {
    game::IllegalRideDetection* bikeDetection = nullptr;
    game::IllegalRideDetection* skateboardDetection = nullptr;
    std::vector<game::PoliceCarController*> policeCars;
    std::vector<game::PlayerHidingScript*> hidingZones;
  };

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
