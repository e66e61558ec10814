#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace scenes {

// Sways the pond's ripple lines to and fro on a slow ellipse, so the water reads as moving.
class WaterRipples : public hs::Behaviour {
  HS_COMPONENT(WaterRipples)

 public:
  float amplitude = 1.2f;  // metres
  float period = 9;        // seconds for one sway

  void Update() override;

  static void Describe(hs::TypeBuilder<WaterRipples>& b);

 private:
  float phase_ = 0;  // seconds into the current sway
};

}  // namespace scenes
