/*
 * Groups the references to the bike's audio sources into one record, which BikeControl holds as
 * bikeSounds; it plays nothing itself.
 */
#pragma once
#include "base/GameNamespace.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The bike's sound sources.
struct BikeSounds {
  static constexpr const char* kRecordName = "BikeSounds";
  Ref<AudioSource> IdleEngine;
  Ref<AudioSource> LowEngine;
  Ref<AudioSource> HighEngine;
  Ref<AudioSource> lowCrash;
  Ref<AudioSource> nitro;
  Ref<AudioSource> switchGear;

  // Each source is registered under its member's name, so an added or renamed member needs its
  // line here changed too.
  static void Describe(TypeBuilder<BikeSounds>& b) {
    b.Field("IdleEngine", &BikeSounds::IdleEngine);
    b.Field("LowEngine", &BikeSounds::LowEngine);
    b.Field("HighEngine", &BikeSounds::HighEngine);
    b.Field("lowCrash", &BikeSounds::lowCrash);
    b.Field("nitro", &BikeSounds::nitro);
    b.Field("switchGear", &BikeSounds::switchGear);
  }
};

}  // namespace hs::game
