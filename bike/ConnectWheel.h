/*
 * Bundles four transform references, a wheel and an axle for each end of the bike, into a plain
 * record that BikeWheels embeds by value, and lists them by name for the type builder.
 */
#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

// The drawn wheels and axles of a bike.
struct ConnectWheel {
  static constexpr const char* kRecordName = "ConnectWheel";
  Ref<Transform> wheelFront;
  Ref<Transform> wheelBack;
  Ref<Transform> AxleFront;
  Ref<Transform> AxleBack;

  static void Describe(TypeBuilder<ConnectWheel>& b) {
    b.Field("wheelFront", &ConnectWheel::wheelFront);
    b.Field("wheelBack", &ConnectWheel::wheelBack);
    b.Field("AxleFront", &ConnectWheel::AxleFront);
    b.Field("AxleBack", &ConnectWheel::AxleBack);
  }
};

}  // namespace hs::game
