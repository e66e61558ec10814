#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"

namespace game {

// A hiding zone. Declared here with its shared state; the hiding comes with the zones.
class PlayerHidingScript : public Behaviour {
  HS_COMPONENT(PlayerHidingScript)

 public:
  using HideSuccessEvent = void();
  // Raised on a successful hide and on a rewarded revive.
  static inline Event<HideSuccessEvent> OnHideSuccessEvent;
  // The player is hiding; police cars hold back meanwhile.
  static inline bool isPlayerHided = false;

  static void Describe(TypeBuilder<PlayerHidingScript>& b);
};

}  // namespace game
