#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Size, mass and suspension travel shared by both wheel colliders of a bike.
struct WheelSetting {
  static constexpr const char* kRecordName = "WheelSetting";
  float Radius = 0.3f;
  float Weight = 1000.f;
  // Suspension travel.
  float Distance = 0.2f;

  static void Describe(TypeBuilder<WheelSetting>& b) {
    b.Field("Radius", &WheelSetting::Radius);
    b.Field("Weight", &WheelSetting::Weight);
    b.Field("Distance", &WheelSetting::Distance);
  }
};

}  // namespace hs::game
