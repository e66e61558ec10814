#pragma once
#include <array>
#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class GameObject;
class Light;
class Material;
class MeshRenderer;
}  // namespace hs

namespace scenes {

// Makes a traffic light's lamp glass glow while its light shines, so the lit lamp is plain to see
// by day and by night.
class LampGlow : public hs::Behaviour {
  HS_COMPONENT(LampGlow)

 public:
  struct Lamp {
    hs::Ref<hs::Light> light;
    hs::Ref<hs::MeshRenderer> glass;
    std::shared_ptr<hs::Material> lit, dark;
    bool shown = false;
    // Its shape for colour-blind players, shown while it is lit and the symbols are on.
    hs::Ref<hs::GameObject> symbol;
  };
  std::array<Lamp, 3> lamps;

  void Start() override;
  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<LampGlow>& b);

 private:
  void Show(Lamp& lamp, bool lit);
};

}  // namespace scenes
