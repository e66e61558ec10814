#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Animator;
}  // namespace hs

namespace hs::game {

// Feeds the board's speed to the rider's "Forward" parameter and fires "Run" on an up-arrow press.
class SkateBoardController : public Behaviour {
  HS_COMPONENT(SkateBoardController)

 public:
  Ref<GameObject> root;
  Ref<Animator> anim;
  float forward = 0;

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<SkateBoardController>& b);
};

}  // namespace hs::game
