#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Shows the pizza box on a vehicle or figure model from pickup until the mission is wound up.
class PizzaBoxController : public Behaviour {
  HS_COMPONENT(PizzaBoxController)

 public:
  Ref<GameObject> pizzaBox;

  void Awake() override;
  void OnEnable() override;

  // The box is shown exactly while a delivery runs.
  void PizzaBoxObjectController();
  void OnMissionStated(Object* source, const EventArgs& e);
  void OnMissionFinished();

  static void Describe(TypeBuilder<PizzaBoxController>& b);
};

}  // namespace hs::game
