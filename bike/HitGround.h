#pragma once
#include <memory>
#include <string>

#include "base/GameNamespace.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Color.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// How a ground surface, known by its object tag, sounds and throws particles under a wheel.
struct HitGround {
  static constexpr const char* kRecordName = "HitGround";
  std::string tag = "street";
  // This surface throws particles and plays its sound whenever the bike rides on it.
  bool grounded = false;
  std::shared_ptr<AudioClip> brakeSound;
  std::shared_ptr<AudioClip> groundSound;
  Color brakeColor = Color::white;

  static void Describe(TypeBuilder<HitGround>& b) {
    b.Field("tag", &HitGround::tag);
    b.Field("grounded", &HitGround::grounded);
    b.Field("brakeSound", &HitGround::brakeSound);
    b.Field("groundSound", &HitGround::groundSound);
    b.Field("brakeColor", &HitGround::brakeColor);
  }
};

}  // namespace hs::game
