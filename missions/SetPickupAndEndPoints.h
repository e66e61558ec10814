#pragma once

#include "core/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace game {

// The mission keeper. Declared here with its shared state; the routes come with the missions subsystem.
class SetPickupAndEndPoints : public Behaviour {
  HS_COMPONENT(SetPickupAndEndPoints)

 public:
  // 0: no mission running, the player may pick up; 1: a delivery is running.
  static inline int missionStatus = 0;

  static void Describe(TypeBuilder<SetPickupAndEndPoints>& b);
};

}  // namespace game
