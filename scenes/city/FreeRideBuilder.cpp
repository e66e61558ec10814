#include "scenes/city/FreeRideBuilder.h"

#include "missions/TimeController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "scenes/city/CityBuild.h"
#include "sky/SkyController.h"

namespace scenes {

namespace {

void AddClock(hs::Scene& scene, CityBuild& city) {
  auto* clock = scene.CreateGameObject("FreeRideClock")->AddComponent<game::TimeController>();
  clock->hasDeliveries = false;
  clock->skyController = city.sky.sky;
  clock->timeFrame = city.ui.timeFrame;
  clock->countDownFrame = city.ui.countDownFrame;
}

}  // namespace

void FreeRideBuilder::Build(hs::Scene& scene, CityBuild& city) { AddClock(scene, city); }

}  // namespace scenes
