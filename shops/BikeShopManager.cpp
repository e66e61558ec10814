#include "shops/BikeShopManager.h"

namespace game {

void BikeShopManager::Describe(TypeBuilder<BikeShopManager>& b) {
  b.EventField("OnBikeShopDataUpdate", OnBikeShopDataUpdate);
}

HS_REGISTER(BikeShopManager);

}  // namespace game
