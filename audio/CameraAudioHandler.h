#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// On the listening camera: the global listener volume follows the sound setting.
class CameraAudioHandler : public Behaviour {
  HS_COMPONENT(CameraAudioHandler)

 public:
  bool isSoundOn = true;

  void OnEnable() override;
  void Start() override;

  static void Describe(TypeBuilder<CameraAudioHandler>& b);

 private:
  void OnSoundEnabled(Object* sender, const EventArgs& e);
  void OnSoundDisabled(Object* sender, const EventArgs& e);
};

}  // namespace hs::game
