/*
 * Walks an object's tree from the top down and judges each node by its own components, so a
 * collider on a parent doesn't hold back its children.
 */
#include "scenes/city/StreetDetail.h"

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace scenes {

void StreetDetail::Mark(hs::GameObject* object) {
  if (object->GetComponent<hs::MeshRenderer>() && !object->GetComponent<hs::Collider>()) object->SetLayer(kLayer);
  for (hs::Transform* child : object->transform()->children()) Mark(child->gameObject());
}

}  // namespace scenes
