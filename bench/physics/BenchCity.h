#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace hs {
class GameObject;
}

namespace hs::bench {

// A grid city for the benchmarks: square blocks separated by roads, a raised footpath round
// each block, four buildings per block (a park every fifth block), and a ground plane.
class BenchCity {
 public:
  static constexpr float kBlock = 60.f;
  static constexpr float kRoad = 12.f;
  static constexpr float kFootpath = 3.f;

  // `size` metres square, centred on the origin. With `nav`, every piece is a navigation source.
  explicit BenchCity(float size, bool nav);

  const std::vector<GameObject*>& buildings() const { return buildings_; }
  // Every box of the city: ground, roads, footpaths, parks and buildings.
  int pieceCount() const { return pieces_; }
  // Centres of the road crossings and of the straight road stretches between them.
  const std::vector<Vector3>& crossings() const { return crossings_; }
  const std::vector<Vector3>& streets() const { return streets_; }

 private:
  GameObject* Piece(const char* name, const Vector3& center, const Vector3& size, int area);

  bool nav_;
  int pieces_ = 0;
  std::vector<GameObject*> buildings_;
  std::vector<Vector3> crossings_;
  std::vector<Vector3> streets_;
};

}  // namespace hs::bench
