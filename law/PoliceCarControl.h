#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Rigidbody;
}  // namespace hs

namespace hs::game {

// Steering for a police body driven by physics instead of navigation: each physics step it turns
// the body towards its target and pushes it forward at a fixed speed. It writes developer lines to
// the log on every step.
class PoliceCarControl : public Behaviour {
  HS_COMPONENT(PoliceCarControl)

 public:
  // Units per second.
  float speed = 30;
  float rotatingSpeed = 8;
  // What is chased; the object tagged "Player" when unset.
  Ref<GameObject> target;
  Ref<Rigidbody> body;

  void FixedUpdate() override;

  static void Describe(TypeBuilder<PoliceCarControl>& b);
};

}  // namespace hs::game
