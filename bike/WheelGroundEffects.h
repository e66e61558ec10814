#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "bike/HitGround.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics/WheelHit.h"

namespace hs::game {

// The dust, smoke and tyre sound of one wheel on the ground, from the surface under it and how
// the bike is ridden.
class WheelGroundEffects {
 public:
  struct Riding {
    bool brake = false;
    float speed = 0;
    float accel = 0;
    bool rearWheel = false;
  };

  // `particles` carries the wheel's sound source.
  static void Update(ParticleSystem* particles, const WheelHit& hit, const std::vector<HitGround>& grounds,
                     const Riding& riding, float dt);

 private:
  // Picks the sound and colour of the surface; true when it always throws particles.
  static bool MatchSurface(ParticleSystem* particles, const WheelHit& hit, const std::vector<HitGround>& grounds,
                           const Riding& riding);
};

}  // namespace hs::game
