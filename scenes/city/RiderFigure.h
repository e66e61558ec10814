#pragma once
#include <memory>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/runtime/Ref.h"

namespace hs {
class GameObject;
class Material;
class Transform;
}  // namespace hs

namespace scenes {

// The delivery rider on foot, as a jointed low-poly figure in the riding suit and helmet: hips
// that can drop (a crouch), a spine that leans and twists, and legs and arms with a bend at the
// knee and elbow. The figure's origin is between its feet, it faces +Z and stands 1.8 m tall.
// The pose behaviours (StridePose, SkaterPose) move its joints; a figure that never moves is
// given one pose when it is built.
class RiderFigure {
 public:
  // The figure's root and the joints a pose turns; index 0 is the left side, 1 the right.
  struct Joints {
    hs::Ref<hs::Transform> root, hips, spine;
    hs::Ref<hs::Transform> legs[2], knees[2], arms[2], elbows[2];
  };

  // Angles in degrees about the joint's own axes. A positive `leg`, `knee` or `arm` swing moves
  // the limb's end backwards; a negative `elbow` bends the forearm forwards; `legSpread` and
  // `armSpread` lift a limb out to its own side. `hipDrop` lowers the hips, in metres.
  struct Pose {
    float hipDrop = 0, lean = 0, twist = 0;
    float leg[2] = {0, 0}, legSpread[2] = {0, 0}, knee[2] = {0, 0};
    float arm[2] = {0, 0}, armSpread[2] = {0, 0}, elbow[2] = {0, 0};

    // Every angle and the drop moved by the fraction `t` from this pose to `to`.
    Pose Towards(const Pose& to, float t) const;
  };

  // The hips' height over the feet at rest, and the length of a leg's two parts.
  static constexpr float kHipHeight = 0.95f;
  static constexpr float kThigh = 0.45f;
  static constexpr float kShin = 0.42f;

  RiderFigure();

  // A figure named `name` under `parent`, its feet at `feet` in the parent's axes.
  Joints Build(hs::Transform* parent, const std::string& name, const hs::Vector3& feet) const;
  static void Apply(const Joints& joints, const Pose& pose);

 private:
  hs::Transform* Leg(hs::Transform* hips, int side, hs::Ref<hs::Transform>& knee) const;
  hs::Transform* Arm(hs::Transform* spine, int side, hs::Ref<hs::Transform>& elbow) const;

  std::shared_ptr<hs::Material> suit_, skin_, helmet_, boots_;
};

}  // namespace scenes
