#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Event.h"

namespace hs::game {

// The BikeShopManager's data-update event, below the subsystems so that the mission keeper can reconcile
// after a purchase without including the shops; BikeShopManager derives from this class.
class BikeShopManagerEvents {
 public:
  using LoadDataEventHandler = void();
  // Raised after each change the shop stores.
  static inline Event<LoadDataEventHandler> OnBikeShopDataUpdate;
};

}  // namespace hs::game
