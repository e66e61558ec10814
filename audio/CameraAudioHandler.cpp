#include "audio/CameraAudioHandler.h"

#include "audio/AudioManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/store/Prefs.h"

namespace hs::game {

void CameraAudioHandler::OnEnable() {
  // A handler enabled after the manager applied the setting reads the stored value itself. Before
  // the manager's first start nothing is stored yet, and sound is on by default.
  isSoundOn = Prefs::GetInt(AudioManager::kSoundKey, 1) != 0;
  AudioListener::SetVolume(isSoundOn ? 1.f : 0.f);
}

void CameraAudioHandler::Start() {
  AudioManager::OnSoundEnabled.Subscribe(this, &CameraAudioHandler::OnSoundEnabled);
  AudioManager::OnSoundDisabled.Subscribe(this, &CameraAudioHandler::OnSoundDisabled);
}

void CameraAudioHandler::OnSoundEnabled(Object*, const EventArgs&) {
  if (!gameObject()->activeInHierarchy()) return;
  AudioListener::SetVolume(1.f);
}

void CameraAudioHandler::OnSoundDisabled(Object*, const EventArgs&) {
  if (!gameObject()->activeInHierarchy()) return;
  AudioListener::SetVolume(0.f);
}

void CameraAudioHandler::Describe(TypeBuilder<CameraAudioHandler>& b) {
  b.Field("isSoundOn", &CameraAudioHandler::isSoundOn);
}

HS_REGISTER(CameraAudioHandler);

}  // namespace hs::game
