#pragma once
#include <string>

#include "core/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"

namespace game {

// The delivery countdown. Declared here with its shared state; the countdown comes with the missions subsystem.
class TimeController : public Behaviour {
  HS_COMPONENT(TimeController)

 public:
  using TimeLimitExceedEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus, bool timiLimitStatus);
  // Raised when the running delivery's time has run out.
  static inline Event<TimeLimitExceedEvent> OnTimeLimitExceed;
  // Seconds left of the running delivery.
  static inline float timeLeft = 0.f;
  // The running delivery's time has already run out.
  static inline bool isTimeExcede = false;

  static void Describe(TypeBuilder<TimeController>& b);
};

}  // namespace game
