#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class AudioManager;

// On a button: a hover sound and a click sound, bound to the button's pointer events.
class btnFX : public Behaviour {
  HS_COMPONENT(btnFX)

 public:
  Ref<AudioManager> aManager;

  void onHoverSound();
  void onClickSound();

  static void Describe(TypeBuilder<btnFX>& b);

 private:
  AudioManager* Manager();
};

}  // namespace hs::game
