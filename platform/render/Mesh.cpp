/*
 * Holds a mesh's vertices, optional per-vertex attributes and triangle indices, and keeps them
 * consistent with each other. Each attribute list is either empty or as long as the vertex list,
 * and every triangle index refers to an existing vertex. New vertices therefore have to be set
 * before the attributes and triangles that go with them. RecalculateNormals relies on these rules
 * and indexes without checks.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace hs {

std::shared_ptr<Mesh> Mesh::Create(const std::string& name) { return std::make_shared<Mesh>(name); }

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  const int count = vertexCount();
  // Only the upper limit needs testing, as SetTriangles admits no negative index. One bad index
  // drops the whole list: going from 4 vertices to 3 with triangles 0,1,2 and 0,2,3 loses both.
  if (std::any_of(triangles_.begin(), triangles_.end(), [count](int i) { return i >= count; })) {
    Log::Warning("Mesh " + name_ + ": vertices shrank below the triangles' indices; triangles dropped");
    triangles_.clear();
  }
  // Attributes of the old vertex count no longer describe these vertices.
  const size_t n = vertices_.size();
  // Lists of matching length are kept, so moving vertices leaves the old normals until they are
  // set or recalculated.
  if (normals_.size() != n) normals_.clear();
  if (uv_.size() != n) uv_.clear();
  if (colors_.size() != n) colors_.clear();
  RecalculateBounds();
  Touch();
}

bool Mesh::AttributeFits(size_t count, const char* what) const {
  // An empty list is accepted and removes the attribute.
  if (count == 0 || count == vertices_.size()) return true;
  Log::Error("Mesh " + name_ + ": " + std::to_string(count) + " " + what + " for " + std::to_string(vertices_.size()) +
             " vertices; ignored");
  return false;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!AttributeFits(normals.size(), "normals")) return;
  normals_ = std::move(normals);
  Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (!AttributeFits(uv.size(), "texture coordinates")) return;
  uv_ = std::move(uv);
  Touch();
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (!AttributeFits(colors.size(), "colours")) return;
  colors_ = std::move(colors);
  Touch();
}

// On rejection the previous triangles stay in place. An empty list passes both tests and leaves
// the mesh without triangles.
bool Mesh::SetTriangles(std::vector<int> triangles) {
  const int count = vertexCount();
  const bool whole = triangles.size() % 3 == 0;
  const bool inRange = std::all_of(triangles.begin(), triangles.end(), [count](int i) { return i >= 0 && i < count; });
  if (!whole || !inRange) {
    Log::Error("Mesh " + name_ + ": triangle list rejected (" +
               (whole ? std::string("an index is outside the ") + std::to_string(count) + " vertices"
                      : std::string("its length is not a multiple of 3")) +
               ")");
    return false;
  }
  triangles_ = std::move(triangles);
  Touch();
  return true;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  bounds_ = Bounds{};
  Touch();
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size());
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // The cross product's length is twice the triangle's area, so larger faces weigh more: a right
    // triangle with legs of 2 counts four times as much as one with legs of 1. Swapping two
    // corners flips its direction.
    const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    sums[a] += face;
    sums[b] += face;
    sums[c] += face;
  }
  for (auto& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  Touch();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds{};
    return;
  }
  // Starting from a real vertex, not zero, keeps the origin out of the box unless the mesh reaches
  // it.
  Vector3 lo = vertices_.front(), hi = vertices_.front();
  for (const auto& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  // The second value is the full size: x from 2 to 6 gives centre 4 and size 4.
  bounds_ = Bounds{(lo + hi) * 0.5f, hi - lo};
}

// On failure out keeps its mesh, and the message is written only if err is given.
bool ValueTraits<std::shared_ptr<Mesh>>::From(const Value& v, std::shared_ptr<Mesh>& out, std::string* err) {
  const bool isNull = v.isNull() || (v.kind() == Value::Kind::Text && (v.asText() == "null" || v.asText() == "none"));
  if (!isNull) {
    if (err) *err = "a mesh can only be cleared (null), not assigned by name";
    return false;
  }
  out = nullptr;
  return true;
}

}  // namespace hs
