/*
 * Turns a mesh into GPU buffers and draws it instanced. The constructor interleaves positions,
 * normals, colours and UVs into one vertex buffer, uploads the indices and records the layout in a
 * vertex array. The instance attributes are only enabled there, so BindInstances has to point them
 * at a buffer before DrawInstanced, which draws from the vertex array that BindInstances leaves
 * bound.
 */
#include "app/desktop/GlMesh.h"

#include <algorithm>
#include <vector>

#include "app/desktop/GlContext.h"
#include "platform/render/Mesh.h"

namespace hs {
namespace {

struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
  float uv[2];
};

// Shader attribute locations. A 4x4 matrix takes four consecutive locations, so the model matrix
// covers 4 to 7, kInstanceColor is 8 and kEmission is 9; the vertex shader has to use the same
// numbers.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kModel0, kInstanceColor = kModel0 + 4, kEmission };

// Meshes without normals get the normalised sum of the face normals around each vertex.
std::vector<Vector3> NormalsOf(const Mesh& mesh) {
  if (!mesh.normals().empty()) return mesh.normals();
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  std::vector<Vector3> n(v.size());
  // An incomplete triangle at the end is ignored: with 7 indices only the first 6 are read.
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    // The cross product keeps its length, twice the triangle's area, so large faces weigh more in
    // the sum.
    const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    for (size_t k = 0; k < 3; ++k) n[t[i + k]] += face;
  }
  // A vertex that no face uses, or whose faces cancel out, has a zero sum with no direction and
  // gets up instead.
  for (Vector3& x : n) x = x.sqrMagnitude() > 0 ? x.normalized() : Vector3::up;
  return n;
}

std::vector<Vertex> VerticesOf(const Mesh& mesh) {
  const auto& positions = mesh.vertices();
  const std::vector<Vector3> normals = NormalsOf(mesh);
  const auto& colors = mesh.colors();
  const auto& uvs = mesh.uv();
  std::vector<Vertex> out(positions.size());
  for (size_t i = 0; i < out.size(); ++i) {
    // Missing colours become white and missing UVs zero. An array that is present is indexed by
    // vertex, so it needs an entry for each position.
    const Color c = colors.empty() ? Color::white : colors[i];
    const Vector2 uv = uvs.empty() ? Vector2() : uvs[i];
    out[i] = Vertex{{positions[i].x, positions[i].y, positions[i].z},
                    {normals[i].x, normals[i].y, normals[i].z},
                    {c.r, c.g, c.b, c.a},
                    {uv.x, uv.y}};
  }
  return out;
}

// Records the GL_ARRAY_BUFFER bound at the time of the call, so the vertex buffer has to be bound
// first.
void VertexAttribute(GLuint index, int size, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GlMesh::GlMesh(const Mesh& mesh) {
  const std::vector<Vertex> vertices = VerticesOf(mesh);
  const std::vector<int>& triangles = mesh.triangles();
  indexCount_ = static_cast<int>(triangles.size());
  // Starting from the first vertex rather than the origin keeps the bounds tight for a mesh that
  // lies away from it.
  min_ = max_ = vertices.empty() ? Vector3() : mesh.vertices().front();
  for (const Vector3& p : mesh.vertices()) {
    min_ = Vector3::Min(min_, p);
    max_ = Vector3::Max(max_, p);
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  VertexAttribute(kPosition, 3, offsetof(Vertex, position));
  VertexAttribute(kNormal, 3, offsetof(Vertex, normal));
  VertexAttribute(kColor, 4, offsetof(Vertex, color));
  VertexAttribute(kUv, 2, offsetof(Vertex, uv));
  glGenBuffers(1, &indices_);
  // The vertex array remembers the element buffer binding, so this has to happen while vao_ is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int)), triangles.data(),
               GL_STATIC_DRAW);
  // A divisor of 1 advances these attributes once per instance instead of once per vertex.
  for (GLuint i = kModel0; i <= kEmission; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  if (!GlContext::alive()) return;
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::BindInstances(GLuint buffer, size_t offset) const {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // Each column is four floats, so column 2 starts 32 bytes after the instance's start.
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModel0 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(offset + column * 4 * sizeof(float)));
  glVertexAttribPointer(kInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<const void*>(offset + offsetof(InstanceData, color)));
  glVertexAttribPointer(kEmission, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<const void*>(offset + offsetof(InstanceData, emission)));
}

void GlMesh::DrawInstanced(int count) const {
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace hs
