/*
 * Collects axis-aligned boxes and turns them into one mesh. BuildMesh scales a constant table of
 * faces by each box's half size, and BuildObject draws the result and, for a solid batch, goes
 * through the same box list again to add colliders, so the drawn and the solid shapes agree.
 */
#include "scenes/city/MeshBatch.h"

#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"

namespace scenes {
namespace {

// The six faces of a box: outward normal and two edge directions u, v with Cross(u, v) = normal,
// which gives the engine's front-face winding for the triangles (0, 1, 2) and (0, 2, 3).
struct Face {
  hs::Vector3 normal, u, v;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

}  // namespace

std::shared_ptr<hs::Mesh> MeshBatch::BuildMesh(const std::string& name) const {
  std::vector<hs::Vector3> vertices, normals;
  std::vector<int> triangles;
  // Six faces of four corners make 24 vertices, and six faces of two triangles make 36 indices.
  // Corners are not shared between faces, as each face needs its own normal.
  vertices.reserve(boxes_.size() * 24);
  normals.reserve(boxes_.size() * 24);
  triangles.reserve(boxes_.size() * 36);
  for (const Box& box : boxes_) {
    const hs::Vector3 half = box.size * 0.5f;
    for (const Face& f : kFaces) {
      // Scale multiplies component by component: for a box of size (4, 2, 6) the +X face lies 2
      // from the centre, with u = (0, 1, 0) and v = (0, 0, 3). Sizes must be positive to keep the
      // table's winding.
      const hs::Vector3 c = box.center + hs::Vector3::Scale(f.normal, half);
      const hs::Vector3 u = hs::Vector3::Scale(f.u, half), v = hs::Vector3::Scale(f.v, half);
      // Taken before the corners are added, so that the face's indices 0 to 3 point at its own
      // vertices.
      const int base = static_cast<int>(vertices.size());
      for (const hs::Vector3& corner : {c - u - v, c + u - v, c + u + v, c - u + v}) {
        vertices.push_back(corner);
        normals.push_back(f.normal);
      }
      for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }
  }
  auto mesh = hs::Mesh::Create(name);
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateBounds();
  return mesh;
}

hs::GameObject* MeshBatch::BuildObject(hs::Transform* parent, const std::string& name,
                                       const std::shared_ptr<hs::Material>& material, bool solid) const {
  hs::GameObject* object = hs::GameObject::Create(name, parent);
  object->AddComponent<hs::MeshFilter>()->SetMesh(BuildMesh(name));
  object->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  if (!solid) return object;
  for (const Box& box : boxes_) {
    auto* collider = object->AddComponent<hs::BoxCollider>();
    collider->SetCenter(box.center);
    collider->SetSize(box.size);
  }
  return object;
}

}  // namespace scenes
