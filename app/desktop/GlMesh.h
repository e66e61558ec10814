#pragma once
#include <cstddef>
#include <cstdint>

#include "app/desktop/GlApi.h"
#include "platform/math/Vector3.h"

namespace hs {

class Mesh;

// Per-instance data of an instanced draw: the model matrix (column-major), the surface colour
// and the emission (rgb) with the unlit flag in w.
struct InstanceData {
  float model[16];
  float color[4];
  float emission[4];
};

// One mesh on the GPU: interleaved vertices, 32-bit indices and a vertex array that also reads
// the instance attributes from the buffer given to BindInstances.
class GlMesh {
 public:
  explicit GlMesh(const Mesh& mesh);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Points the instance attributes at `offset` bytes into `buffer` (GL 3.3 has no base
  // instance, so each batch re-points them) and leaves the vertex array bound.
  void BindInstances(GLuint buffer, size_t offset) const;
  void DrawInstanced(int count) const;
  int indexCount() const { return indexCount_; }
  // Local-space bounds, from the uploaded vertices.
  Vector3 boundsMin() const { return min_; }
  Vector3 boundsMax() const { return max_; }

 private:
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  int indexCount_ = 0;
  Vector3 min_, max_;
};

}  // namespace hs
