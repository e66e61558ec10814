#pragma once
#include "base/GameNamespace.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The template of each wheel's ground particles and the two nitro flames.
struct BikeParticles {
  static constexpr const char* kRecordName = "BikeParticles";
  Ref<ParticleSystem> brakeParticleTemplate;
  Ref<ParticleSystem> shiftParticle1;
  Ref<ParticleSystem> shiftParticle2;

  static void Describe(TypeBuilder<BikeParticles>& b) {
    b.Field("brakeParticleTemplate", &BikeParticles::brakeParticleTemplate);
    b.Field("shiftParticle1", &BikeParticles::shiftParticle1);
    b.Field("shiftParticle2", &BikeParticles::shiftParticle2);
  }
};

}  // namespace hs::game
