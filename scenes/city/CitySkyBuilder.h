#pragma once

#include <vector>
#include "base/GameNamespace.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace hs::game {
class SkyController;
class StreetLightController;
}  // namespace hs::game

namespace scenes {

struct CityBuild;

// Adds the sky controller with its authored day, the fog effect on the view cameras, the street
// lamps and the lights that come on with them (lit windows, a sign) to a city scene.
class CitySkyBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {
    game::SkyController* sky = nullptr;
    std::vector<game::StreetLightController*> lamps;
    std::vector<hs::GameObject*> experimentLights;
  };

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
