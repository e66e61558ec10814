#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace game {

// A police car. Declared here with its shared state; the chase comes with the police cars.
class PoliceCarController : public Behaviour {
  HS_COMPONENT(PoliceCarController)

 public:
  using PoliceCaughtEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                 bool timiLimitStatus);
  // Raised when a police car catches the player.
  static inline Event<PoliceCaughtEvent> OnPoliceCaught;
  // What the police chase: whatever the player currently moves with.
  static inline Ref<Transform> playerTrans;
  // Set by a catch, cleared when the game controller restarts a mission.
  static inline bool isMissionAborted = false;

  static void Describe(TypeBuilder<PoliceCarController>& b);
};

}  // namespace game
