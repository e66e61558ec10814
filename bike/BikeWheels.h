#pragma once
#include "base/GameNamespace.h"
#include "bike/ConnectWheel.h"
#include "bike/WheelSetting.h"

namespace hs::game {

// The wheel set-up of a bike: where the wheels are drawn and how the colliders are sized.
struct BikeWheels {
  static constexpr const char* kRecordName = "BikeWheels";
  ConnectWheel wheels;
  WheelSetting setting;

  static void Describe(TypeBuilder<BikeWheels>& b) {
    b.Field("wheels", &BikeWheels::wheels);
    b.Field("setting", &BikeWheels::setting);
  }
};

}  // namespace hs::game
