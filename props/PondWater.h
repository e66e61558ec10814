#pragma once
#include <map>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Collider;
}  // namespace hs

namespace hs::game {

class FallRecovery;

// The pond's water, a trigger volume over it: a ridden body in it slows as in deep water, and
// once it has been in the water for fallAfter seconds the rider has fallen in, and the body is
// put back on the nearest road by its fall recovery. The ground under the water is not a road,
// so the rule detection counts the time in it as riding off the road. Bodies without a fall
// recovery and kinematic ones (the walking player) are left alone.
class PondWater : public Behaviour {
  HS_COMPONENT(PondWater)

 public:
  // The share of its speed a body in the water loses each second.
  float slowing = 2.5f;
  float fallAfter = 0.8f;
  // How many times a rider fell in.
  int falls = 0;

  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  static void Describe(TypeBuilder<PondWater>& b);

 private:
  struct Wading {
    double lastStep = -1;
    float seconds = 0;
  };
  std::map<FallRecovery*, Wading> wading_;
};

}  // namespace hs::game
