#pragma once

#include <vector>
#include "base/GameNamespace.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace hs::game {
class IndividualLightController;
class TrafficCollider;
class TrafficController;
}  // namespace hs::game

namespace scenes {

struct CityBuild;
class ClosedPath;
class TrafficArt;

// Adds the traffic to a city scene: the light clock, a light head and a stop-line trigger on
// every junction approach, the AI cars on their lawful loops and the people on the footpaths and
// in the parks, as many as the population setting asks for.
class CityTrafficBuilder {
 public:
  // At the authored population (factor 1).
  static constexpr int kCars = 24;
  static constexpr int kWalkers = 30;
  static constexpr int kWanderers = 10;
  // People's bodies and the AI cars' bodies stand on layers of their own that pass through each
  // other: people are solid to the player, but an AI car cutting a corner is not held by them.
  static constexpr int kPeopleLayer = 23;
  static constexpr int kTrafficLayer = 24;

  // What the other builders and the wiring need of it.
  struct Result {
    game::TrafficController* controller = nullptr;
    std::vector<game::TrafficCollider*> stopLines;
    std::vector<game::IndividualLightController*> lights;
    std::vector<hs::GameObject*> cars;
    std::vector<hs::GameObject*> walkers;
    std::vector<hs::GameObject*> wanderers;
  };

  static Result Build(hs::Scene& scene, CityBuild& city);

 private:
  static void AddJunctions(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r);
  static void AddCars(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r);
  static void AddWalkers(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r);
  static void AddWanderers(hs::Scene& scene, const CityBuild& city, const TrafficArt& art, Result& r);
};

}  // namespace scenes
