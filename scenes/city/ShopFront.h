#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "scenes/city/CityLayout.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace scenes {

// A shop as a rider finds it: the building at the back of its bay with a door, a window and an
// awning, a sign board on the facade and a tall sign at the bay's mouth that shows down the
// street, and a painted lot on the bay floor while the shop's zone is open.
class ShopFront {
 public:
  struct Style {
    std::string name;  // "BikeShop", "PaintShop": the objects are named after it
    hs::Color wall, sign, floor;
    // Coloured bars across the sign boards, left to right: the shop's emblem.
    std::vector<hs::Color> emblem;
  };
  // `zone` is the bay's zone object (turned to face the street): the painted lot goes under it.
  static hs::GameObject* Build(hs::Scene& scene, const CityLayout::Bay& bay, hs::GameObject* zone, const Style& style);
};

}  // namespace scenes
