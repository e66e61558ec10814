#pragma once

#include "base/BikeShopManagerEvents.h"
#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Registry.h"

namespace game {

// The bike shop.
class BikeShopManager : public Behaviour, public BikeShopManagerEvents {
  HS_COMPONENT(BikeShopManager)

 public:
  static void Describe(TypeBuilder<BikeShopManager>& b);
};

}  // namespace game
