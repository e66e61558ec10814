#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Switches between sets of vehicle objects (four bikes, two cars, a truck) and the player, for
// scenes whose buttons offer that choice. It starts with the bikes.
class VehiclesControl : public Behaviour {
  HS_COMPONENT(VehiclesControl)

 public:
  bool bike = false;
  Ref<GameObject> bikeOne;
  Ref<GameObject> bikeTwo;
  Ref<GameObject> bikeThree;
  Ref<GameObject> bikeFour;
  Ref<GameObject> carOne;
  Ref<GameObject> carTwo;
  Ref<GameObject> truck;
  Ref<GameObject> player;
  Ref<GameObject> playerController;
  Ref<GameObject> carController;
  Ref<GameObject> bikeController;

  void Start() override;

  void EnableBike();
  // 1 the first car, 2 the second, 3 the truck; any other value shows no vehicle.
  void EnableCar(int value);
  void EnablePlayer();
  void EnableAICar();

  static void Describe(TypeBuilder<VehiclesControl>& b);

 private:
  void ShowBikes(bool shown);
  void HideVehicles();
  void ShowOnly(const Ref<GameObject>& vehicle);
};

}  // namespace hs::game
