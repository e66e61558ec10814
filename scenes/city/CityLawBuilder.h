#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

struct CityBuild;

// Adds the direction references, police cars, hiding zones and the rule bars to a city scene.
class CityLawBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {};

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
