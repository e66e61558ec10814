/*
 * Registers scene builders with the scene manager under their names; the order of the calls sets
 * the build indices.
 */
#include "scenes/SceneCatalog.h"

#include "platform/runtime/SceneManager.h"
#include "scenes/city/CitySceneBuilder.h"
#include "scenes/city/SelectionSceneBuilder.h"
#include "scenes/highscore/HighScoreDemoScene.h"
#include "scenes/runner/RunnerScenes.h"

namespace scenes {

void RegisterGameScenes() {
  hs::SceneManager::Register(SelectionSceneBuilder::kName, SelectionSceneBuilder::Build);
  hs::SceneManager::Register(CitySceneBuilder::kMissionScene, CitySceneBuilder::BuildMissionCity);
  hs::SceneManager::Register(CitySceneBuilder::kFreeRideScene, CitySceneBuilder::BuildFreeRideCity);
}

void RegisterAllScenes() {
  // Once the manager counts a scene, the call does nothing, which keeps a repeated call from
  // registering the list twice.
  if (hs::SceneManager::sceneCountInBuildSettings() > 0) return;
  RegisterGameScenes();
  hs::RegisterRunnerScenes();
  RegisterHighScoreDemoScene();
}

}  // namespace scenes
