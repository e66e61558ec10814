#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

struct CityBuild;

// Adds the bike shop and the paint shop with their zones, buttons and panels to a city scene.
class CityShopsBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {};

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
