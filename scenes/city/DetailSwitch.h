#pragma once
#include <memory>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "scenes/city/CityRect.h"

namespace hs {
class GameObject;
class Mesh;
}  // namespace hs

namespace scenes {

// Draws a block's buildings in full only while the view is near: further off it swaps in the
// plain mesh and hides the extras (the night windows), so that the whole city's detail is never
// drawn at once.
class DetailSwitch : public hs::Behaviour {
  HS_COMPONENT(DetailSwitch)

 public:
  static constexpr float kNear = 170;       // metres from the block to the view for full detail
  static constexpr float kHysteresis = 20;  // further out before the plain mesh comes back

  std::shared_ptr<hs::Mesh> detailed, plain;
  hs::Ref<hs::GameObject> extras;
  CityRect area;

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<DetailSwitch>& b);

 private:
  void Show(bool detail);
  int shown_ = -1;  // -1 before the first frame, else whether the detail shows
};

}  // namespace scenes
