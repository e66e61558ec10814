#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Chooses which of several bikes is ridden and followed by the bike camera.
class BikeSwitch : public Behaviour {
  HS_COMPONENT(BikeSwitch)

 public:
  // Each carries a BikeControl.
  std::vector<Ref<Transform>> Bikes;
  // Carries the BikeCamera.
  Ref<GameObject> MyCamera;

  void CurrentBikeActive(int current);

  static void Describe(TypeBuilder<BikeSwitch>& b);
};

}  // namespace hs::game
