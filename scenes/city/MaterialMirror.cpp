/*
 * Compares its own renderer's material with the leader's on every LateUpdate and sets it only when
 * they differ; if either renderer is missing, nothing happens.
 */
#include "scenes/city/MaterialMirror.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"

namespace scenes {

void MaterialMirror::LateUpdate() {
  auto* own = GetComponent<hs::MeshRenderer>();
  if (!leader || !own || own->material() == leader->material()) return;
  own->SetMaterial(leader->material());
}

void MaterialMirror::Describe(hs::TypeBuilder<MaterialMirror>& b) { b.Field("leader", &MaterialMirror::leader); }

HS_REGISTER(MaterialMirror);

}  // namespace scenes
