#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "scenes/city/RiderFigure.h"

namespace hs {
class Animator;
}  // namespace hs

namespace scenes {

// Poses the rider standing sideways on the skateboard from its animation states: a relaxed
// stance at rest, the back foot kicking while pushing off, a low crouch while rolling, upright
// with the arms out for balance when standing up, and leaning back when braking.
class SkaterPose : public hs::Behaviour {
  HS_COMPONENT(SkaterPose)

 public:
  enum class Stance { Idle, Push, Crouch, Stand, Brake };

  hs::Ref<hs::Animator> anim;
  RiderFigure::Joints joints;

  // The stance the animation states ask for; rest when none of them is on.
  static Stance StanceOf(const hs::Animator& anim);
  // The pose of a stance; `phase` (radians) drives the kick of a push.
  static RiderFigure::Pose PoseOf(Stance stance, float phase);

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<SkaterPose>& b);

 private:
  Stance stance_ = Stance::Idle;
  float phase_ = 0;
  RiderFigure::Pose shown_;
};

}  // namespace scenes
