#pragma once

#include <memory>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"

namespace hs {
class Mesh;
}  // namespace hs

namespace hs::game {

// The flat shapes that draw a route: a ribbon along it for the minimap, and chevrons on the
// road pointing the way. Both lie on a level plane facing up, in world space.
class RouteMeshes {
 public:
  struct Chevron {
    Vector3 at;
    Vector3 direction;  // along the route there, level
  };

  // Where the chevrons stand: every `spacing` metres counted back from the route's end, so that
  // they stay put on the road while the route's start follows the player; only those within
  // `reach` of the start.
  static std::vector<Chevron> ChevronPlaces(const std::vector<Vector3>& points, float spacing, float reach);

  // A band `width` wide along the points at height `y`, with a square at each bend so that the
  // corners have no gaps.
  static void Ribbon(Mesh& mesh, const std::vector<Vector3>& points, float width, float y);
  // A ">" `size` metres long and wide at each chevron, at height `y`.
  static void Chevrons(Mesh& mesh, const std::vector<Chevron>& chevrons, float size, float y);
};

}  // namespace hs::game
