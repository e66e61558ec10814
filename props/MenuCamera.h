#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The menu's camera: it looks at its target and slides sideways at one unit per second, so it
// keeps circling the target.
class MenuCamera : public Behaviour {
  HS_COMPONENT(MenuCamera)

 public:
  Ref<GameObject> target;

  void Update() override;

  static void Describe(TypeBuilder<MenuCamera>& b);
};

}  // namespace hs::game
