#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

struct CityBuild;

// Adds the traffic lights, stop lines, AI cars, pedestrians and the navigation mesh to a city scene.
class CityTrafficBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {};

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
