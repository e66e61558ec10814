#pragma once

#include "core/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Registry.h"

namespace game {

// The player's bike controller. Declared here with the shared state the game controller uses;
// the driving model comes with the bike itself.
class BikeControl : public Behaviour {
  HS_COMPONENT(BikeControl)

 public:
  // Raised after a stored nitro charge has been taken off the store; the sender is the bike.
  static inline Event<void(Object*, const EventArgs&)> OnNitroUse;
  // The rider has come off the bike.
  static inline bool iscrash = false;
  static inline bool firstTime = false;

  // While set, the rider's input drives the bike.
  bool activeControl = false;

  static void Describe(TypeBuilder<BikeControl>& b);
};

}  // namespace game
