/*
 * Holds a triangle mesh and hands it to the physics world by pointer. SetTriangles checks the
 * indices before storing them, and both setters call ShapeChanged after the fields are updated.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace hs {

HS_REGISTER(MeshCollider);

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
  const int count = static_cast<int>(vertices.size());
  const bool inRange = std::all_of(indices.begin(), indices.end(), [count](int i) { return i >= 0 && i < count; });
  if (indices.size() % 3 != 0 || !inRange) {
    Log::Error("MeshCollider on " + objectName() + ": indices must be triples of vertex indices; mesh dropped");
    // Both lists are emptied, not left as they were: index 4 with 4 vertices, or 7 indices,
    // replaces the previous mesh with an empty one.
    vertices.clear();
    indices.clear();
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  // The shape borrows the collider's own vectors, so it must not outlive the collider.
  s.vertices = &vertices_;
  s.indices = &indices_;
  s.convex = convex_;
  return s;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& b) {
  b.Base<Collider>();
  b.Property(
      "convex", [](MeshCollider& c) { return c.convex(); }, [](MeshCollider& c, bool v) { c.SetConvex(v); });
  b.Property("triangleCount", [](MeshCollider& c) { return static_cast<int>(c.indices().size() / 3); });
}

}  // namespace hs
