#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace scenes {

// Turns its object about the vertical axis: the shops' display stands.
class TurntableSpin : public hs::Behaviour {
  HS_COMPONENT(TurntableSpin)

 public:
  float degreesPerSecond = 30;

  void Update() override;

  static void Describe(hs::TypeBuilder<TurntableSpin>& b);

 private:
  float angle_ = 0;
};

}  // namespace scenes
