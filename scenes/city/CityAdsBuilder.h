#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

struct CityBuild;

// Adds the ad object with both networks, the no-internet and loading panels and the rewarded button to a city scene.
class CityAdsBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {};

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
