#pragma once
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Draws the object's MeshFilter mesh with its materials (one per submesh; the first is the
// main one). Materials are shared, not copied per renderer.
class MeshRenderer final : public Component {
  HS_COMPONENT(MeshRenderer)

 public:
  static void Describe(TypeBuilder<MeshRenderer>& b);
  ~MeshRenderer() override;

  // The renderers that are enabled on active objects, for the backend's draw loop.
  static const std::vector<MeshRenderer*>& enabledRenderers();

  std::shared_ptr<Material> material() const { return materials_.empty() ? nullptr : materials_.front(); }
  // Replaces the main material.
  void SetMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }

  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
};

}  // namespace hs
