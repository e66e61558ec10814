#pragma once
#include "scenes/city/CityBuild.h"

namespace scenes {

// Builds the two cities, "Main_Scene" (with the deliveries) and "Free_Ride_Scene" (the same city
// without them): ground, anchors, actors, interface and the ridden bike, then the game controller
// with its crash handling, the pause menu, the tutorial and the sound manager with every reference
// set and every button bound. Both start in the start menu with the player on foot.
class CitySceneBuilder {
 public:
  static constexpr const char* kMissionScene = "Main_Scene";
  static constexpr const char* kFreeRideScene = "Free_Ride_Scene";

  using City = CityBuild;

  static void BuildMissionCity(hs::Scene& scene);
  static void BuildFreeRideCity(hs::Scene& scene);
  static City Build(hs::Scene& scene, const CityLayout& layout, bool missions);

 private:
  static void BuildRiddenBike(City& city);
  static void AddBehaviours(hs::Scene& scene, City& city);
  static void AddDeliveries(hs::Scene& scene, City& city);
  static void WireGameController(City& city);
  static void WireCrashHandling(City& city);
  static void WirePauseMenu(City& city);
  static void WireTutorialAndSound(City& city);
  static void BindButtons(City& city);
};

}  // namespace scenes
