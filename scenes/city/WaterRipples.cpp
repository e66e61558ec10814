/*
 * Carries its object round a flat ellipse by accumulated frame time, one lap per `period`.
 */
#include "scenes/city/WaterRipples.h"

#include <cmath>
#include <numbers>

#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace scenes {

HS_REGISTER(WaterRipples);

void WaterRipples::Update() {
  if (period <= 0) return;
  phase_ = std::fmod(phase_ + hs::Time::deltaTime(), period);
  const float angle = 2 * std::numbers::pi_v<float> * phase_ / period;
  // This replaces the whole local position, y included; an amplitude of 1.2 reaches 1.2 along x
  // and 0.48 along z.
  transform()->SetLocalPosition({std::sin(angle) * amplitude, 0, std::cos(angle) * amplitude * 0.4f});
}

void WaterRipples::Describe(hs::TypeBuilder<WaterRipples>& b) {
  b.Field("amplitude", &WaterRipples::amplitude);
  b.Field("period", &WaterRipples::period);
}

}  // namespace scenes
