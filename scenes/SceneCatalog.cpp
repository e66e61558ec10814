#include "scenes/SceneCatalog.h"

#include "platform/runtime/SceneManager.h"
#include "scenes/city/CitySceneBuilder.h"
#include "scenes/city/SelectionSceneBuilder.h"

namespace scenes {

void RegisterGameScenes() {
  hs::SceneManager::Register(SelectionSceneBuilder::kName, SelectionSceneBuilder::Build);
  hs::SceneManager::Register(CitySceneBuilder::kMissionScene, CitySceneBuilder::BuildMissionCity);
  hs::SceneManager::Register(CitySceneBuilder::kFreeRideScene, CitySceneBuilder::BuildFreeRideCity);
}

}  // namespace scenes
