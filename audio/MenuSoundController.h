#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class AudioManager;

// On a menu panel: menu music while the menu shows, in-game music when it closes.
class MenuSoundController : public Behaviour {
  HS_COMPONENT(MenuSoundController)

 public:
  Ref<AudioManager> aManager;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<MenuSoundController>& b);

 private:
  AudioManager* Manager();
};

}  // namespace hs::game
