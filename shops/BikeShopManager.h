#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"

namespace game {

// The bike shop. Declared here with its event; the shop comes with the shops subsystem.
class BikeShopManager : public Behaviour {
  HS_COMPONENT(BikeShopManager)

 public:
  using LoadDataEventHandler = void();
  // Raised after each successful purchase.
  static inline Event<LoadDataEventHandler> OnBikeShopDataUpdate;

  static void Describe(TypeBuilder<BikeShopManager>& b);
};

}  // namespace game
