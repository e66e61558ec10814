#include "controller/SoundRouting.h"

#include "audio/AudioManager.h"
#include "controller/ComponentsController.h"
#include "controller/SceneToggle.h"

namespace hs::game {

void SoundRouting::PlaySound(const std::string& name) { c_.aManager->PlaySound(name); }

void SoundRouting::PlaySound(const std::string& name, float volume) { c_.aManager->PlaySound(name, volume); }

void SoundRouting::PlayVictorySound(const std::string& name) { c_.aManager->PlayVictorySound(name); }

void SoundRouting::StopSound(const std::string& name) { c_.aManager->StopSound(name); }

void SoundRouting::MenuEnableSound() {
  StopSound("bgMusic");
  PlaySound("menuBackgroundSound");
}

void SoundRouting::MenuDisableSound() {
  if (SceneToggle::IsActive(c_.menuPanel)) return;
  StopSound("menuBackgroundSound");
  PlaySound("bgMusic");
}

void SoundRouting::PlayChase(int wantedLevel) {
  static constexpr float kChaseVolume[] = {0.5f, 0.7f, 1.0f};
  if (wantedLevel < 1 || wantedLevel > 3) return;
  PlaySound("chaseSound", kChaseVolume[wantedLevel - 1]);
}

void SoundRouting::ResumeAfterCoolDown() {
  // The wanted level stopped the play music and the cool-down stops the chase music; a revive
  // from the crash panel has already switched back from the menu music.
  if (c_.aManager->IsPlaying("bgMusic")) return;
  MenuDisableSound();
}

Routine SoundRouting::PlayBGSound() {
  co_await WaitSeconds{5.f};
  PlaySound("bgMusic", 0.5f);
}

}  // namespace hs::game
