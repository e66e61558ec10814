#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace hs {

// The geometry of a collider in its object's local space, before the object's scale: what the
// physics world turns into a collision shape and what the navigation builder rasterises.
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::None;
  Vector3 center;
  Vector3 size;       // box: full size
  float radius = 0;   // sphere, capsule
  float height = 0;   // capsule: full height, caps included
  int direction = 1;  // capsule axis: 0 = X, 1 = Y, 2 = Z
  // Mesh: triangles as index triples into vertices; convex meshes collide as their hull.
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int>* indices = nullptr;
  bool convex = false;
};

}  // namespace hs
