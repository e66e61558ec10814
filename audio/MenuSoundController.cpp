#include "audio/MenuSoundController.h"

#include "audio/AudioManager.h"

namespace hs::game {

AudioManager* MenuSoundController::Manager() {
  if (!aManager) aManager = AudioManager::Active();
  return aManager;
}

void MenuSoundController::OnEnable() {
  Manager()->StopSound("bgMusic");
  Manager()->PlaySound("menuBackgroundSound");
}

void MenuSoundController::OnDisable() {
  // A menu torn down with its scene has no manager left to switch the music on.
  AudioManager* manager = Manager();
  if (!manager) return;
  manager->StopSound("menuBackgroundSound");
  manager->PlaySound("bgMusic");
}

void MenuSoundController::Describe(TypeBuilder<MenuSoundController>& b) {
  b.Field("aManager", &MenuSoundController::aManager);
}

HS_REGISTER(MenuSoundController);

}  // namespace hs::game
