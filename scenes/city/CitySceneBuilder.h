#pragma once
#include "missions/DeliveryBuilder.h"
#include "scenes/city/CityActorBuilder.h"
#include "scenes/city/CityAnchorBuilder.h"
#include "scenes/city/CityGroundBuilder.h"
#include "scenes/city/CityInterfaceBuilder.h"
#include "scenes/city/CityLayout.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace game {
class AudioManager;
class ComponentsController;
class CrashAndReward;
class GamePlayController;
class TutorialPanelController;
}  // namespace game

namespace scenes {

// Builds the two cities, "Main_Scene" (with the deliveries) and "Free_Ride_Scene" (the same city
// without them): ground, anchors, actors, interface and the ridden bike, then the game controller
// with its crash handling, the pause menu, the tutorial and the sound manager with every reference
// set and every button bound. Both start in the start menu with the player on foot.
class CitySceneBuilder {
 public:
  static constexpr const char* kMissionScene = "Main_Scene";
  static constexpr const char* kFreeRideScene = "Free_Ride_Scene";

  // What a city scene was built from and of, for the builders that add to it.
  struct City {
    const CityLayout* layout = nullptr;
    bool missions = false;
    CityGroundBuilder::Result ground;
    CityAnchorBuilder::Result anchors;
    CityActorBuilder::Result actors;
    CityInterfaceBuilder::Result ui;
    game::DeliveryObjects deliveries;  // mission city only
    hs::GameObject* gameController = nullptr;
    game::ComponentsController* components = nullptr;
    game::GamePlayController* gamePlay = nullptr;
    game::CrashAndReward* crash = nullptr;
    game::TutorialPanelController* tutorial = nullptr;
    game::AudioManager* audio = nullptr;
  };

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
