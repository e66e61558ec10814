#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Animator;
class Transform;
}  // namespace hs

namespace scenes {

// Swings a figure's arms and legs while its animator's "Walk" is on and lets them come to rest
// when it is off. Only figures near the camera are posed.
class WalkingFigure : public hs::Behaviour {
  HS_COMPONENT(WalkingFigure)

 public:
  hs::Ref<hs::Animator> anim;
  hs::Ref<hs::Transform> leftArm, rightArm, leftLeg, rightLeg;
  // Strides per second and the swing at full stride, in degrees.
  float cadence = 1.8f;
  float swing = 32.f;

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<WalkingFigure>& b);

 private:
  float phase_ = 0;
  float amplitude_ = 0;
};

}  // namespace scenes
