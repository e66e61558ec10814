/*
 * Creates render targets and keeps a shared pool of temporary ones. GetTemporary marks an entry as
 * in use and ReleaseTemporary clears the mark, while the texture itself stays in the pool until
 * ReleaseAllTemporary.
 */
#include "platform/render/RenderTexture.h"

#include <vector>

#include "platform/runtime/Log.h"

namespace hs {
namespace {

struct PoolEntry {
  std::shared_ptr<RenderTexture> texture;
  bool inUse = false;
};

std::vector<PoolEntry>& Pool() {
  static std::vector<PoolEntry> pool;
  return pool;
}

}  // namespace

RenderTexture::RenderTexture(std::string name, int width, int height, int depthBits)
    : Texture(std::move(name), width, height), depthBits_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(const std::string& name, int width, int height, int depthBits) {
  return std::make_shared<RenderTexture>(name, width, height, depthBits);
}

void RenderTexture::SetSize(int width, int height) { Resize(width, height); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
  for (auto& e : Pool()) {
    const RenderTexture& t = *e.texture;
    // All three values must match exactly; a larger free target is not used in place of a smaller
    // one.
    if (!e.inUse && t.width() == width && t.height() == height && t.depthBits() == depthBits) {
      e.inUse = true;
      return e.texture;
    }
  }
  // The pool size serves as the number in the name, so the first is "TempBuffer 0".
  auto t = Create("TempBuffer " + std::to_string(Pool().size()), width, height, depthBits);
  t->temporary_ = true;
  Pool().push_back(PoolEntry{t, true});
  return t;
}

// Matches by address. Null is ignored silently, and releasing a target that is already free
// changes nothing.
void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  for (auto& e : Pool()) {
    if (e.texture.get() != texture) continue;
    e.inUse = false;
    return;
  }
  if (texture) Log::Warning("RenderTexture.ReleaseTemporary: " + texture->name() + " is not a temporary target");
}

// A target that a caller still holds survives, but releasing it afterwards only logs a warning.
void RenderTexture::ReleaseAllTemporary() { Pool().clear(); }

// Counts free targets as well as those in use.
int RenderTexture::temporaryCount() { return static_cast<int>(Pool().size()); }

}  // namespace hs
