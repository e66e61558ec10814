/*
 * Turns an object's own triangles, or else its colliders, into world-space triangles for the
 * navigation mesh. Enabling the component registers it with NavWorld and disabling removes it.
 * CollectTriangles reduces either kind of geometry to a ColliderShape and passes it to AddShape,
 * which appends to the caller's arrays, so several sources can share one pair of arrays.
 */
#include "platform/nav/NavMeshSource.h"

#include <array>

#include "platform/nav/NavMesh.h"
#include "platform/nav/internal/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace hs {

HS_REGISTER(NavMeshSource);

namespace {

// The twelve triangles of a local box, moved into the world.
void AddBox(const Transform& t, const Vector3& center, const Vector3& size, std::vector<Vector3>& v,
            std::vector<int>& idx) {
  // Indices into corners numbered by bits: 1 is +x, 2 is +y, 4 is +z. Corner 5 is therefore (+x,
  // -y, +z), and the loop below must push the corners in this order.
  static constexpr std::array<int, 36> kFaces = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  const int base = static_cast<int>(v.size());
  const Vector3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i)
    v.push_back(t.TransformPoint(center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z)));
  for (int f : kFaces) idx.push_back(base + f);
}

void AddShape(const Transform& t, const ColliderShape& s, std::vector<Vector3>& v, std::vector<int>& idx) {
  switch (s.kind) {
    case ColliderShape::Kind::None:
      return;
    case ColliderShape::Kind::Box:
      return AddBox(t, s.center, s.size, v, idx);
    case ColliderShape::Kind::Sphere:
      return AddBox(t, s.center, Vector3::one * (2 * s.radius), v, idx);
    case ColliderShape::Kind::Capsule: {
      Vector3 size = Vector3::one * (2 * s.radius);
      // A capsule is never shorter than its two caps: radius 0.5 and height 2 give a 1 x 2 x 1
      // box, height 0.5 gives a cube of side 1.
      size[s.direction] = std::max(s.height, 2 * s.radius);
      return AddBox(t, s.center, size, v, idx);
    }
    case ColliderShape::Kind::Mesh:
      break;
  }
  if (!s.vertices || !s.indices) return;
  // Taken before the vertices are appended, because the shape's indices count from its own first
  // vertex.
  const int base = static_cast<int>(v.size());
  for (const Vector3& p : *s.vertices) v.push_back(t.TransformPoint(p));
  for (int i : *s.indices) idx.push_back(base + i);
}

}  // namespace

// An area outside the range is logged and the old one stays.
void NavMeshSource::SetArea(int area) {
  if (area < 0 || area >= NavMesh::kAreaCount) {
    Log::Error("NavMeshSource on " + objectName() + ": area " + std::to_string(area) + " is outside 0..15");
    return;
  }
  area_ = area;
}

// Nothing is stored until the whole list has passed, so a rejected call keeps the earlier
// triangles. An empty index list passes and sends CollectTriangles back to the colliders.
void NavMeshSource::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
  const int count = static_cast<int>(vertices.size());
  for (int i : indices) {
    if (indices.size() % 3 == 0 && i >= 0 && i < count) continue;
    Log::Error("NavMeshSource on " + objectName() + ": indices must be triples of vertex indices; triangles dropped");
    return;
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
}

void NavMeshSource::CollectTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
  const Transform& t = *transform();
  // Own triangles replace the colliders entirely. The shape merely points at the members, which
  // outlive this call.
  if (!indices_.empty()) {
    ColliderShape own;
    own.kind = ColliderShape::Kind::Mesh;
    own.vertices = &vertices_;
    own.indices = &indices_;
    return AddShape(t, own, vertices, indices);
  }
  for (const Collider* c : gameObject()->GetComponents<Collider>())
    if (c->isEnabled() && !c->isTrigger()) AddShape(t, c->shape(), vertices, indices);
}

void NavMeshSource::OnEnable() { NavWorld::Get().AddSource(this); }

void NavMeshSource::OnDisable() { NavWorld::Get().RemoveSource(this); }

void NavMeshSource::Describe(TypeBuilder<NavMeshSource>& b) {
  b.Property(
      "area", [](NavMeshSource& s) { return s.area(); }, [](NavMeshSource& s, int a) { s.SetArea(a); });
}

}  // namespace hs
