#pragma once
#include <memory>

#include "base/GameNamespace.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// A lamp head's glass glows while the lamp's light shines and goes dark with it (switched off in
// the morning, or broken). Two shared materials are swapped, so every lamp batches together.
class StreetLampGlow : public Behaviour {
  HS_COMPONENT(StreetLampGlow)

 public:
  Ref<Light> light;
  Ref<MeshRenderer> glass;
  std::shared_ptr<Material> lit;
  std::shared_ptr<Material> dark;

  void LateUpdate() override;

  static void Describe(TypeBuilder<StreetLampGlow>& b);

 private:
  int shown_ = -1;  // -1 before the first frame, else whether the lit glass shows
};

}  // namespace hs::game
