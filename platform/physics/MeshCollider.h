#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace hs {

// A collider made of triangles in the object's local space. A static mesh collides exactly; on a
// Rigidbody, or when `convex` is set, it collides as the convex hull of its vertices.
class MeshCollider final : public Collider {
  HS_COMPONENT(MeshCollider)

 public:
  // `indices` holds three vertex indices per triangle; indices out of range drop the mesh with
  // a logged error.
  void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  bool convex() const { return convex_; }
  void SetConvex(bool convex);
  ColliderShape shape() const override;

  static void Describe(TypeBuilder<MeshCollider>& b);

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  bool convex_ = false;
};

}  // namespace hs
