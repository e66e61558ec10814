#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace game {

// The minimap camera. Declared here with its target; the following comes with the minimap.
class MinimapCameraMover : public Behaviour {
  HS_COMPONENT(MinimapCameraMover)

 public:
  // What the minimap camera follows: whatever the player currently moves with.
  Ref<Transform> targetPlayer;

  static void Describe(TypeBuilder<MinimapCameraMover>& b);
};

}  // namespace game
