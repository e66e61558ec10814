#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Registry.h"

namespace game {

// Off-road and wrong-way detection on a ride. Declared here with its shared state; the detection comes with the law
// subsystem.
class IllegalRideDetection : public Behaviour {
  HS_COMPONENT(IllegalRideDetection)

 public:
  using OffRoadMissionFailedEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                         bool timiLimitStatus);
  // Raised once when the off-road limit is reached.
  static inline Event<OffRoadMissionFailedEvent> OnOffRoadMissionFailed;
  // Raised after every increase of the wanted level.
  static inline Event<void(Object*, const EventArgs&)> OnTrafficCounterIncrement;
  // The wanted level, 0 to 3.
  static inline int trafficCounter = 0;
  // Off-road checking is armed.
  static inline bool offRoadNotFinned = true;

  static void Describe(TypeBuilder<IllegalRideDetection>& b);
};

}  // namespace game
