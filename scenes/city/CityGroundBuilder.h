#pragma once
#include "scenes/city/CityLayout.h"

namespace hs {
class GameObject;
class Scene;
}  // namespace hs

namespace scenes {

// Lays the city's ground and buildings from the layout: one object per street (tagged "Road",
// on the street's layer 11..16), one for all junctions and one per bay (road without a lawful
// direction, layer 0), and per block its footpaths ("Footpath"), its grass or park ("Grass")
// and its buildings, each merged into one mesh with a box collider per piece; ground pieces are
// laid as tiles of at most 40 m a side.
class CityGroundBuilder {
 public:
  struct Result {
    hs::GameObject* root = nullptr;
    hs::GameObject* water = nullptr;
  };
  static Result Build(hs::Scene& scene, const CityLayout& city);
};

}  // namespace scenes
