#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Event.h"

namespace hs::game {

// The PaintShop's data-update event, below the subsystems so that the mission keeper can reconcile
// after a purchase without including the shops; PaintShop derives from this class.
class PaintShopEvents {
 public:
  using LoadDataEventHandler = void();
  // Raised after each change the shop stores.
  static inline Event<LoadDataEventHandler> OnPaintShopDataUpdate;
};

}  // namespace hs::game
