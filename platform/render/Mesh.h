#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {

// Triangle geometry in the object's local space. Front faces wind clockwise seen from the front
// (so Cross(b - a, c - a) points out of the front), in the engine's left-handed frame.
// Per-vertex attributes are either empty or one per vertex. Every change bumps `version` so
// the backend knows when to upload again.
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  struct Bounds {
    Vector3 center;
    Vector3 size;
  };

  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> Create(const std::string& name = "Mesh");

  const std::string& name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // Triangles that would point past the new vertex count are dropped with a warning, and
  // attributes of another length are cleared: set them again after the vertices.
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  const std::vector<int>& triangles() const { return triangles_; }
  // Rejected (with an error, keeping the old list) unless it holds whole triangles whose
  // indices all name existing vertices.
  bool SetTriangles(std::vector<int> triangles);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Removes all geometry.
  void Clear();
  // Per-vertex normals: the normalised sum of the face normals of the triangles using the vertex.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return bounds_; }

  uint64_t version() const { return version_; }
  // Opaque storage owned by the rendering backend (GPU buffers); released with the mesh.
  const std::shared_ptr<void>& backendData() const { return backendData_; }
  void SetBackendData(std::shared_ptr<void> data) const { backendData_ = std::move(data); }

 private:
  bool AttributeFits(size_t count, const char* what) const;
  void Touch() { ++version_; }

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<int> triangles_;
  Bounds bounds_;
  uint64_t version_ = 1;
  mutable std::shared_ptr<void> backendData_;
};

// Meshes appear in registry fields by name; only "null" can be assigned from a scenario.
template <>
struct ValueTraits<std::shared_ptr<Mesh>> {
  static Value To(const std::shared_ptr<Mesh>& m) { return m ? Value::Text(m->name()) : Value(); }
  static bool From(const Value& v, std::shared_ptr<Mesh>& out, std::string* err);
};

}  // namespace hs
