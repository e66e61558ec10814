#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "scenes/city/RiderFigure.h"

namespace hs {
class WalkingCharacter;
}  // namespace hs

namespace scenes {

// Poses the walking player's figure from how fast the walking character goes: standing still
// at rest, a walk at walking pace, a run with bent knees and elbows at running pace. While the
// carrier holds an active box, the arms hold it in front of the chest instead of swinging.
class StridePose : public hs::Behaviour {
  HS_COMPONENT(StridePose)

 public:
  hs::Ref<hs::WalkingCharacter> walker;
  // The object the pizza box hangs under while the figure carries it.
  hs::Ref<hs::Transform> carrier;
  RiderFigure::Joints joints;

  // The pose at `speed` (m/s) and `phase` (radians through one stride of both legs).
  static RiderFigure::Pose PoseAt(float speed, float phase, bool carrying);
  // Metres covered in one stride of both legs at `speed`: longer strides when running.
  static float StrideLength(float speed);

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<StridePose>& b);

 private:
  bool Carrying() const;

  float speed_ = 0;
  float phase_ = 0;
};

}  // namespace scenes
