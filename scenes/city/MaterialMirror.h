#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class MeshRenderer;
}  // namespace hs

namespace scenes {

// Keeps its object's renderer in the leader renderer's main material: a body drawn in several
// parts takes a new paint wherever the paint is given to its leading part.
class MaterialMirror : public hs::Behaviour {
  HS_COMPONENT(MaterialMirror)

 public:
  hs::Ref<hs::MeshRenderer> leader;

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<MaterialMirror>& b);
};

}  // namespace scenes
