#pragma once

#include "core/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Registry.h"

namespace game {

// A pickup or end point of a route. Declared here with its events; the mission logic comes with the missions subsystem.
class MissionStatusController : public Behaviour {
  HS_COMPONENT(MissionStatusController)

 public:
  // Raised when a mission starts at a pickup point; the sender is that point.
  static inline Event<void(Object*, const EventArgs&)> OnMissionStartEvent;
  // Raised when the pizza is delivered at an end point; the sender is that point.
  static inline Event<void(Object*, const EventArgs&)> OnMissionCompleteEvent;

  static void Describe(TypeBuilder<MissionStatusController>& b);
};

}  // namespace game
