#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "app/desktop/GlMesh.h"

namespace hs {

class Mesh;

// The GPU copy of each mesh, uploaded once and again only when the mesh's version changes.
// Meshes with identical contents (every object that builds its own cube) share one upload, so
// their objects fall into one instanced draw.
class GlMeshCache {
 public:
  // Null for a mesh without triangles.
  const GlMesh* For(const Mesh& mesh);
  int uploads() const { return uploads_; }

 private:
  std::shared_ptr<GlMesh> Upload(const Mesh& mesh);
  void ForgetReleased();

  std::unordered_map<uint64_t, std::weak_ptr<GlMesh>> byContent_;
  size_t pruneAt_ = 256;
  int uploads_ = 0;
};

}  // namespace hs
