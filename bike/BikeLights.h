#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/render/Light.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The lights that glow while the bike brakes or stands.
struct BikeLights {
  static constexpr const char* kRecordName = "BikeLights";
  std::vector<Ref<Light>> brakeLights;

  static void Describe(TypeBuilder<BikeLights>& b) { b.Field("brakeLights", &BikeLights::brakeLights); }
};

}  // namespace hs::game
