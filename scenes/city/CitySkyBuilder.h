#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

struct CityBuild;

// Adds the sky controller, the fog effect and the street lights to a city scene.
class CitySkyBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {};

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
