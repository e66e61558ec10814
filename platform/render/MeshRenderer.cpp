/*
 * Keeps the process-wide list of enabled renderers, which OnEnable and OnDisable maintain and the
 * draw loop reads. The list holds plain pointers and owns nothing, so a renderer must leave it
 * before it dies.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace hs {
namespace {

// Never destroyed: renderers may be destroyed during static destruction, after a plain static.
std::vector<MeshRenderer*>& Enabled() {
  static auto* list = new std::vector<MeshRenderer*>();
  return *list;
}

}  // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
  b.Property(
      "enabled", [](MeshRenderer& r) { return r.isEnabled(); }, [](MeshRenderer& r, bool v) { r.SetEnabled(v); });
  b.Property("material", [](MeshRenderer& r) { return r.material(); });
  b.Property(
      "castShadows", [](MeshRenderer& r) { return r.castShadows(); },
      [](MeshRenderer& r, bool v) { r.SetCastShadows(v); });
}

// Covers a renderer destroyed without OnDisable; erasing a pointer that isn't listed does nothing.
MeshRenderer::~MeshRenderer() { std::erase(Enabled(), this); }

// This is the live list: enabling or disabling a renderer while looping over it invalidates the
// iterators.
const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() { return Enabled(); }

// Touches only the first slot, so materials for further submeshes stay.
void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
}

void MeshRenderer::OnEnable() { Enabled().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Enabled(), this); }

HS_REGISTER(MeshRenderer);

}  // namespace hs
