#include "app/desktop/GlMeshCache.h"

#include <vector>

#include "platform/render/Mesh.h"

namespace hs {
namespace {

// What a mesh's backend slot holds: the version it was uploaded at and the shared upload.
struct MeshSlot {
  uint64_t version = 0;
  std::shared_ptr<GlMesh> gpu;
};

// FNV-1a over the raw bytes of every attribute.
class ContentHash {
 public:
  template <class T>
  void Add(const std::vector<T>& values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    const size_t n = values.size() * sizeof(T);
    for (size_t i = 0; i < n; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    value_ = (value_ ^ n) * 1099511628211ull;
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

uint64_t HashOf(const Mesh& mesh) {
  ContentHash h;
  h.Add(mesh.vertices());
  h.Add(mesh.normals());
  h.Add(mesh.colors());
  h.Add(mesh.uv());
  h.Add(mesh.triangles());
  return h.value();
}

}  // namespace

const GlMesh* GlMeshCache::For(const Mesh& mesh) {
  if (mesh.triangles().empty()) return nullptr;
  auto* slot = static_cast<MeshSlot*>(mesh.backendData().get());
  if (slot && slot->version == mesh.version()) return slot->gpu.get();
  auto fresh = std::make_shared<MeshSlot>();
  fresh->version = mesh.version();
  fresh->gpu = Upload(mesh);
  mesh.SetBackendData(fresh);
  return fresh->gpu.get();
}

std::shared_ptr<GlMesh> GlMeshCache::Upload(const Mesh& mesh) {
  const uint64_t hash = HashOf(mesh);
  auto& entry = byContent_[hash];
  if (auto shared = entry.lock()) return shared;
  auto gpu = std::make_shared<GlMesh>(mesh);
  entry = gpu;
  ++uploads_;
  ForgetReleased();
  return gpu;
}

// Entries of meshes that are gone (an unloaded scene's) are dropped once the table has doubled.
void GlMeshCache::ForgetReleased() {
  if (byContent_.size() < pruneAt_) return;
  std::erase_if(byContent_, [](const auto& e) { return e.second.expired(); });
  pruneAt_ = 2 * byContent_.size() + 256;
}

}  // namespace hs
