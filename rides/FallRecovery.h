#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Puts its object back on the nearest road the moment it has fallen below the ground: on the
// road's centre line, a little above it, facing along the road, at rest. The roads are straight
// lines from roadStarts[i] to roadEnds[i], set by the scene; anything that moves (the bike, the
// skateboard, the walking player, a car, a person) can carry one.
class FallRecovery : public Behaviour {
  HS_COMPONENT(FallRecovery)

 public:
  // Below this height the object has fallen out of the world.
  float fallHeight = -5;
  // How high above the road the object is put down.
  float lift = 0.1f;
  std::vector<Vector3> roadStarts;
  std::vector<Vector3> roadEnds;
  // How many times the object was put back.
  int recoveries = 0;

  void FixedUpdate() override;
  // Puts the object back on the nearest road now; false when the scene gave it no road.
  bool ReturnToRoad();

  static void Describe(TypeBuilder<FallRecovery>& b);
};

}  // namespace hs::game
