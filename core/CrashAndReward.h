#pragma once
#include <string>

#include "core/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"

namespace game {

// The crash counter and crash panel. Declared here with its failure event; the counting comes
// with the crash handling.
class CrashAndReward : public Behaviour {
  HS_COMPONENT(CrashAndReward)

 public:
  using PlayerMaximumCrashedEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                         bool timiLimitStatus);
  // Raised when the player gives up at the crash panel.
  static inline Event<PlayerMaximumCrashedEvent> OnPlayerMaximumCrashedEvent;

  static void Describe(TypeBuilder<CrashAndReward>& b);
};

}  // namespace game
