#pragma once
#include <initializer_list>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Animator;
class Rigidbody;
}  // namespace hs

namespace hs::game {

// The rider's states on the skateboard, from the up-arrow and space keys and whether the board
// moves: pushing off, crouched or standing runs, and braking back to idle.
class SkateBoardAnimationControl : public Behaviour {
  HS_COMPONENT(SkateBoardAnimationControl)

 public:
  Ref<Animator> animator;
  Ref<Rigidbody> rb;
  bool isRunning = false;
  bool onSkateBoard = false;

  void Update() override;

  static void Describe(TypeBuilder<SkateBoardAnimationControl>& b);

 private:
  // Sets the bools named in `on` true and those in `off` false; the others keep their values.
  void SetStates(std::initializer_list<const char*> on, std::initializer_list<const char*> off);
};

}  // namespace hs::game
