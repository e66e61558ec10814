#pragma once

#include <memory>
#include "base/GameNamespace.h"

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Material;
}  // namespace hs

namespace hs::game {
class SkyController;
}  // namespace hs::game

namespace scenes {

// Lights the city's windows in the evening and puts them out in the morning, following the
// sky's clock: one shared glass material, so every block's windows stay one draw.
class WindowGlow : public hs::Behaviour {
  HS_COMPONENT(WindowGlow)

 public:
  std::shared_ptr<hs::Material> glass;
  hs::Ref<game::SkyController> sky;  // found in the scene when not set

  void Start() override;
  void LateUpdate() override;

  // How lit the windows are at an hour of the day, 0 (by day) to 1 (at night).
  static float GlowAt(float hour);

  static void Describe(hs::TypeBuilder<WindowGlow>& b);

 private:
  float shown_ = -1;
};

}  // namespace scenes
