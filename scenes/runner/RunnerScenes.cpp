/*
 * Registers the test scene's build function under its name, unless that name is already taken.
 */
#include "scenes/runner/RunnerScenes.h"

#include "platform/runtime/SceneManager.h"
#include "scenes/runner/RunnerTestScene.h"

namespace hs {

void RegisterRunnerScenes() {
  if (!SceneManager::Exists(RunnerTestScene::kName))
    SceneManager::Register(RunnerTestScene::kName, RunnerTestScene::Build);
}

}  // namespace hs
