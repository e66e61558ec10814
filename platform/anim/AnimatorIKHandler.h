#pragma once

namespace hs {

// Mixed into a component that places hands and feet (Animator::SetIKPosition) during the
// inverse-kinematics pass its object's Animator runs once per frame while enabled.
class AnimatorIKHandler {
 public:
  virtual ~AnimatorIKHandler() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace hs
