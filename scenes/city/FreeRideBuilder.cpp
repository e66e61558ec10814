#include "scenes/city/FreeRideBuilder.h"

#include "controller/ComponentsController.h"
#include "controller/SkateBoardOffer.h"
#include "missions/TimeController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/city/CityActorBuilder.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/UiFactory.h"
#include "sky/SkyController.h"

namespace scenes {

namespace {

using UI = UiFactory;

// The stand lies a few steps behind the player's start, in line with the parked bike.
const hs::Vector3 kStandFromBike{-4, 0, 1};

void AddClock(hs::Scene& scene, CityBuild& city) {
  auto* clock = scene.CreateGameObject("FreeRideClock")->AddComponent<game::TimeController>();
  clock->hasDeliveries = false;
  clock->skyController = city.sky.sky;
  clock->timeFrame = city.ui.timeFrame;
  clock->countDownFrame = city.ui.countDownFrame;
}

void AddSkateboard(hs::Scene& scene, CityBuild& city) {
  const CityLayout::Spot& bike = city.layout->bike;
  hs::GameObject* stand = CityActorBuilder::BuildSkateboardStand(scene, bike.position + kStandFromBike, bike.yaw);
  // With the play overlays: under the menus and settings, which cover it and take its clicks.
  hs::Button* button =
      UI::Button(city.ui.playOverlayLayer->transform(), "SkateButton", UI::At(0.5f, 0, 170, 80, 150, 80), "SKATE");
  auto* offer = scene.CreateGameObject("SkateBoardOffer")->AddComponent<game::SkateBoardOffer>();
  offer->controller = city.components;
  offer->stand = stand;
  offer->skateButton = button->gameObject();
  offer->skateCamera = city.actors.skateboard->transform()->Find("SkateBoardCamera")->gameObject();
  button->AddListener([offer] { offer->Skate(); }, offer);
  button->gameObject()->SetActive(false);
}

}  // namespace

void FreeRideBuilder::Build(hs::Scene& scene, CityBuild& city) {
  AddClock(scene, city);
  AddSkateboard(scene, city);
}

}  // namespace scenes
