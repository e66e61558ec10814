/*
 * Switches a carrier's pizza box on at the start of a mission and off when it ends, through
 * events, and reads the shared mission status whenever the carrier is enabled.
 */
#include "missions/PizzaBoxController.h"

#include "base/ComponentsControllerEvents.h"
#include "missions/MissionStatusController.h"
#include "missions/SetPickupAndEndPoints.h"

namespace hs::game {

void PizzaBoxController::Awake() {
  MissionStatusController::OnMissionStartEvent.Subscribe(this, &PizzaBoxController::OnMissionStated);
  ComponentsControllerEvents::OnMissionFailedOrSuccessEvent.Subscribe(this, &PizzaBoxController::OnMissionFinished);
}

// A carrier enabled halfway through a delivery takes its state from the current status rather than
// waiting for the next event.
void PizzaBoxController::OnEnable() { PizzaBoxObjectController(); }

void PizzaBoxController::PizzaBoxObjectController() { pizzaBox->SetActive(SetPickupAndEndPoints::missionStatus == 1); }

void PizzaBoxController::OnMissionStated(Object*, const EventArgs&) { pizzaBox->SetActive(true); }

void PizzaBoxController::OnMissionFinished() { pizzaBox->SetActive(false); }

void PizzaBoxController::Describe(TypeBuilder<PizzaBoxController>& b) {
  using T = PizzaBoxController;
  b.Field("pizzaBox", &T::pizzaBox);
  b.Op("PizzaBoxObjectController", &T::PizzaBoxObjectController);
  b.Op("OnMissionFinished", &T::OnMissionFinished);
}

HS_REGISTER(PizzaBoxController);

}  // namespace hs::game
