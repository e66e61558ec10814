#pragma once
#include <cstdint>
#include <vector>

#include "scenes/city/CityLayout.h"

namespace hs {
class Transform;
}  // namespace hs

namespace scenes {

class ColourBatch;

// Trees, benches and gravel paths in the parks and a row of trees on the grass between the
// footpaths and the buildings. All of it is drawn only, without colliders or navigation
// sources, one object per park and per block; placing follows from the layout alone.
class ParkFurnitureBuilder {
 public:
  static void Build(hs::Transform* root, const CityLayout& city);

  // Where the trees of a block stand, on the ground (y = 0).
  static std::vector<hs::Vector3> TreeSpots(const CityLayout& city, int block);

  // A tree of one of three kinds (round, double crowned, conifer) standing at `base`.
  static void AddTree(ColourBatch& batch, const hs::Vector3& base, uint32_t roll);
  // A park bench at `center` whose sitter looks along `facing` (a unit vector along X or Z).
  static void AddBench(ColourBatch& batch, const hs::Vector3& center, const hs::Vector3& facing);
};

}  // namespace scenes
