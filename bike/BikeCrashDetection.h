#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class BikeCamera;

// A trigger volume carried with the bike: touching grass or road rights the bike, unless a
// crash is in progress.
class BikeCrashDetection : public Behaviour {
  HS_COMPONENT(BikeCrashDetection)

 public:
  Ref<BikeCamera> bikeCamera;
  Ref<GameObject> motorBike;
  static inline bool isInTerrain = false;

  void OnTriggerEnter(Collider* other) override;

  static void Describe(TypeBuilder<BikeCrashDetection>& b);
};

}  // namespace hs::game
