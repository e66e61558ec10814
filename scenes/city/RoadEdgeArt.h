#pragma once

namespace hs {
class Transform;
}  // namespace hs

namespace scenes {

class CityLayout;

// Makes the edges of every street read at speed: a solid white line along each side of the
// carriageway, a little in from the kerb, and the kerb itself striped red and white. Drawn
// only, flat and off the minimap, like the rest of the road paint.
class RoadEdgeArt {
 public:
  static constexpr float kLineWidth = 0.2f;
  // Between the kerb's inner face and the line.
  static constexpr float kLineGap = 0.3f;
  static constexpr float kStripe = 2.f;

  static void Build(hs::Transform* root, const CityLayout& city);
};

}  // namespace scenes
