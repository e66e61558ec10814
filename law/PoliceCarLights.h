#pragma once
#include <memory>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Light;
class Material;
class MeshRenderer;
}  // namespace hs

namespace hs::game {

class PoliceCarController;

// The light bar on a police car's roof: red and blue lamps flash in turn while the car is after
// the player and stay dark while it is parked. The glow, a light over the bar, takes the lit
// lamp's colour and throws it on the street around the car, so that a chase is seen coming
// before the car itself is.
class PoliceCarLights : public Behaviour {
  HS_COMPONENT(PoliceCarLights)

 public:
  // Lamp changes per second.
  float flashRate = 6;
  Ref<PoliceCarController> car;
  std::vector<Ref<MeshRenderer>> redLamps;
  std::vector<Ref<MeshRenderer>> blueLamps;
  std::shared_ptr<Material> redLit, redDark, blueLit, blueDark;
  Ref<Light> glow;
  // Which colour is lit: 0 none, 1 red, 2 blue.
  int litColour = 0;

  void Update() override;

  static void Describe(TypeBuilder<PoliceCarLights>& b);

 private:
  void LightUp(int colour);
  float clock_ = 0;
};

}  // namespace hs::game
