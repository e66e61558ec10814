#pragma once

#include "base/GameNamespace.h"
#include "minimap/RoadGraph.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace hs::game {
class MiniMapController;
class TargetGuide;
}  // namespace hs::game

namespace scenes {

struct CityBuild;
class CityLayout;

// Adds the minimap's markers and icons, the target beacon and the off-screen arrow to a city scene.
class CityMapBuilder {
 public:
  // What the other builders and the wiring need of it.
  struct Result {
    game::MiniMapController* icons = nullptr;
    game::TargetGuide* guide = nullptr;  // mission city only
  };

  static Result Build(hs::Scene& scene, CityBuild& city);
  // Keeps the guidance arrow off an interface element built after the map (a holder that fills
  // its parent gives its children instead); nothing in a city without deliveries.
  static void AddCover(const Result& map, hs::GameObject* element);
  // The layout's streets and junctions as the road network the route guide plans on.
  static game::RoadGraph RoadGraphOf(const CityLayout& layout);
};

}  // namespace scenes
