#pragma once
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter final : public Component {
  HS_COMPONENT(MeshFilter)

 public:
  static void Describe(TypeBuilder<MeshFilter>& b);

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace hs
