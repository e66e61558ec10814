#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Routine.h"

namespace hs {
class Animator;
}  // namespace hs

namespace hs::game {

// A customer of a route. The one waiting at the delivered route takes the pizza, plays its
// receiving animation and leaves 15 seconds later.
class CustomerHandler : public Behaviour {
  HS_COMPONENT(CustomerHandler)

 public:
  static constexpr float kLeaveAfter = 15.f;  // scaled seconds

  Ref<Animator> animator;
  Ref<GameObject> pizza;

  void Awake() override;
  void OnEnable() override;

  void OnMissionCompleted(Object* sender, const EventArgs& e);

  static void Describe(TypeBuilder<CustomerHandler>& b);

 private:
  Routine DisableCustomer();
};

}  // namespace hs::game
