/*
 * Switches whole objects on and off so that a scene offers the bikes, one chosen vehicle, the
 * player or none of these. Start shows the bikes, and the public Enable methods, also registered
 * as operations, change the mode. The bike flag is true after EnableBike and false after the other
 * three.
 */
#include "rides/VehiclesControl.h"

#include "platform/runtime/Log.h"

namespace hs::game {

void VehiclesControl::Start() { EnableBike(); }

void VehiclesControl::ShowBikes(bool shown) {
  // The list holds pointers so that the Refs are not copied.
  for (const Ref<GameObject>* b : {&bikeOne, &bikeTwo, &bikeThree, &bikeFour}) (*b)->SetActive(shown);
}

void VehiclesControl::HideVehicles() {
  ShowBikes(false);
  carOne->SetActive(false);
  carTwo->SetActive(false);
  truck->SetActive(false);
}

void VehiclesControl::ShowOnly(const Ref<GameObject>& vehicle) {
  // Hiding comes first so that one vehicle replaces another; the reverse order would switch the
  // chosen one off again.
  HideVehicles();
  vehicle->SetActive(true);
}

void VehiclesControl::EnableBike() {
  bike = true;
  ShowBikes(true);
  carOne->SetActive(false);
  Log::Error("Here");
}

void VehiclesControl::EnableCar(int value) {
  player->SetActive(false);
  playerController->SetActive(false);
  carController->SetActive(true);
  bike = false;
  bikeController->SetActive(false);
  // At most one of these matches; 2, for instance, hides all seven vehicle objects and then shows
  // carTwo.
  if (value == 1) ShowOnly(carOne);
  if (value == 2) ShowOnly(carTwo);
  if (value == 3) ShowOnly(truck);
}

void VehiclesControl::EnablePlayer() {
  bike = false;
  HideVehicles();
  carController->SetActive(false);
  bikeController->SetActive(false);
  player->SetActive(true);
  playerController->SetActive(true);
}

// Leaves the vehicles, the player and the three controller objects inactive, so nothing this class
// manages is shown.
void VehiclesControl::EnableAICar() {
  bike = false;
  HideVehicles();
  player->SetActive(false);
  playerController->SetActive(false);
  carController->SetActive(false);
  bikeController->SetActive(false);
}

void VehiclesControl::Describe(TypeBuilder<VehiclesControl>& b) {
  using V = VehiclesControl;
  b.Field("bike", &V::bike);
  b.Field("bikeOne", &V::bikeOne);
  b.Field("bikeTwo", &V::bikeTwo);
  b.Field("bikeThree", &V::bikeThree);
  b.Field("bikeFour", &V::bikeFour);
  b.Field("carOne", &V::carOne);
  b.Field("carTwo", &V::carTwo);
  b.Field("truck", &V::truck);
  b.Field("player", &V::player);
  b.Field("playerController", &V::playerController);
  b.Field("carController", &V::carController);
  b.Field("bikeController", &V::bikeController);
  b.Op("EnableBike", &V::EnableBike);
  b.Op("EnableCar", &V::EnableCar);
  b.Op("EnablePlayer", &V::EnablePlayer);
  b.Op("EnableAICar", &V::EnableAICar);
}

HS_REGISTER(VehiclesControl);

}  // namespace hs::game
