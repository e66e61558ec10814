#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The minimap camera: straight above whatever the player moves with, at a fixed height, turned
// with its heading so that the way ahead is at the top of the map.
class MinimapCameraMover : public Behaviour {
  HS_COMPONENT(MinimapCameraMover)

 public:
  // What the minimap camera follows: whatever the player currently moves with.
  Ref<Transform> targetPlayer;

  void Update() override;

  static void Describe(TypeBuilder<MinimapCameraMover>& b);
};

}  // namespace hs::game
