#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Rigidbody;
}  // namespace hs

namespace hs::game {

// A turntable under a car: it spins while the car's body moves; once the car stands perfectly
// still the turntable stops and the car's rotation is frozen for good.
class ObjectSpinner : public Behaviour {
  HS_COMPONENT(ObjectSpinner)

 public:
  float spinSpeed = 0;  // degrees per second
  Ref<GameObject> policeCar;
  Ref<Rigidbody> policeCarRB;

  void Start() override;
  void FixedUpdate() override;

  static void Describe(TypeBuilder<ObjectSpinner>& b);
};

}  // namespace hs::game
