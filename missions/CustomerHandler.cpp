/*
 * Reacts to a completed delivery: every customer subscribes on waking, but one whose object is
 * inactive ignores the event, and an active one shows the pizza and starts a timed exit.
 */
#include "missions/CustomerHandler.h"

#include "missions/MissionStatusController.h"
#include "platform/anim/Animator.h"

namespace hs::game {

void CustomerHandler::Awake() {
  animator = GetComponent<Animator>();
  MissionStatusController::OnMissionCompleteEvent.Subscribe(this, &CustomerHandler::OnMissionCompleted);
}

// Undoes the last delivery, so a customer enabled again starts empty-handed.
void CustomerHandler::OnEnable() { pizza->SetActive(false); }

void CustomerHandler::OnMissionCompleted(Object*, const EventArgs&) {
  // Only the customer of the delivered route is active.
  if (!gameObject()->activeInHierarchy()) return;
  // The name must match the bool parameter that the delivery builder adds to the Animator.
  animator->SetBool("PizzaActive", true);
  pizza->SetActive(true);
  StartRoutine(DisableCustomer());
}

Routine CustomerHandler::DisableCustomer() {
  co_await WaitSeconds{kLeaveAfter};
  gameObject()->SetActive(false);
}

void CustomerHandler::Describe(TypeBuilder<CustomerHandler>& b) {
  using T = CustomerHandler;
  b.Field("animator", &T::animator);
  b.Field("pizza", &T::pizza);
}

HS_REGISTER(CustomerHandler);

}  // namespace hs::game
