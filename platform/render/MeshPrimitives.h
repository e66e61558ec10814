#pragma once
#include <memory>

#include "platform/render/Mesh.h"

namespace hs {

enum class PrimitiveType { Cube, Sphere, Cylinder, Plane, Quad, Capsule };

// The built-in shapes the procedural art is made of, centred on the origin, with normals and
// texture coordinates. Sizes: unit cube; sphere of radius 0.5; cylinder and capsule of radius
// 0.5 and height 2 along Y; a 10 x 10 plane facing +Y; a unit quad in XY facing -Z.
class MeshPrimitives {
 public:
  static std::shared_ptr<Mesh> Create(PrimitiveType type);
  static std::shared_ptr<Mesh> Cube();
  static std::shared_ptr<Mesh> Sphere(int longitudes = 24, int latitudes = 16);
  static std::shared_ptr<Mesh> Cylinder(int sides = 24);
  static std::shared_ptr<Mesh> Plane(int cells = 10);
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Capsule(int longitudes = 24, int capRings = 8);
};

}  // namespace hs
