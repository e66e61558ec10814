#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Marks an object's geometry for the navigation mesh, with an area (NavMesh::GetAreaFromName).
// The geometry is the object's own triangles when set, otherwise the solid colliders on the
// object (boxes and meshes exactly, spheres and capsules by their boxes). Sources of the area
// "Not Walkable" carve holes: nothing under or around them is walkable.
class NavMeshSource final : public Component {
  HS_COMPONENT(NavMeshSource)

 public:
  int area() const { return area_; }
  void SetArea(int area);
  // Triangles in the object's local space, three indices per triangle.
  void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
  // The world-space triangles this source contributes.
  void CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<NavMeshSource>& b);

 private:
  int area_ = 0;
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
};

}  // namespace hs
