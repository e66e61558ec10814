#pragma once
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class CarController;
class Transform;
class WheelCollider;
}  // namespace hs

namespace scenes {

// Turns an AI car's wheel meshes with its speed and steers the front ones with their wheels.
// Only cars near the camera are posed.
class CarWheelVisuals : public hs::Behaviour {
  HS_COMPONENT(CarWheelVisuals)

 public:
  struct Wheel {
    hs::Ref<hs::WheelCollider> collider;
    hs::Ref<hs::Transform> visual;
  };
  hs::Ref<hs::CarController> car;
  std::vector<Wheel> wheels;
  float radius = 0.35f;

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<CarWheelVisuals>& b);

 private:
  float spin_ = 0;
};

}  // namespace scenes
