#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// A ride-on zone on a vehicle: the walking player standing in its trigger volume may mount.
// The flag is shared by every zone.
class FadeInAnimatinoScript : public Behaviour {
  HS_COMPONENT(FadeInAnimatinoScript)

 public:
  static inline bool fadeFlag = false;

  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  static void Describe(TypeBuilder<FadeInAnimatinoScript>& b);
};

}  // namespace hs::game
