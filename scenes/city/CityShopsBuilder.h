#pragma once

#include "base/GameNamespace.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace hs::game {
class BikeShopManager;
class PaintShop;
class PaintShopEnabler;
class PaintShopUIManager;
}  // namespace hs::game

namespace scenes {

struct CityBuild;
class ShopScreen;

// Adds the bike shop and the paint shop to a city scene: their buildings and signs at the
// layout's shop bays, the painted lots in their zones, the display stages with the turning
// models, the shops' pages under the interface canvas, and the shop behaviours wired to the
// bike, the interface and the money panel. The paint catalogue's materials paint the ridden bike.
class CityShopsBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {
    game::BikeShopManager* bikeShop = nullptr;
    game::PaintShop* paintShop = nullptr;
    game::PaintShopEnabler* paintShopEnabler = nullptr;
    game::PaintShopUIManager* paintShopPanels = nullptr;
    hs::GameObject* bikeShopFront = nullptr;
    hs::GameObject* paintShopFront = nullptr;
    ShopScreen* screen = nullptr;
  };

  static Result Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
