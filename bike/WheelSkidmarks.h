#pragma once
#include "base/GameNamespace.h"
#include "bike/Skidmarks.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Lays a tyre mark strip behind its wheel collider while the wheel slides sideways.
class WheelSkidmarks : public Behaviour {
  HS_COMPONENT(WheelSkidmarks)

 public:
  // The root object of the vehicle.
  Ref<GameObject> skidCaller;
  float startSlipValue = 0.4f;
  Ref<Skidmarks> skidmarks;
  // The strip's last section, -1 when none is being laid.
  int lastSkidmark = -1;
  Ref<WheelCollider> wheel_col;

  void Start() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<WheelSkidmarks>& b);
};

}  // namespace hs::game
