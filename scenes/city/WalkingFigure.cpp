#include "scenes/city/WalkingFigure.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "scenes/city/NearViewer.h"

namespace scenes {

HS_REGISTER(WalkingFigure);

namespace {
// Beyond this the limbs are too small to see move.
constexpr float kPoseDistance = 70.f;
// Degrees per second at which the swing grows or dies away.
constexpr float kEase = 160.f;
}  // namespace

void WalkingFigure::LateUpdate() {
  if (!NearViewer::Within(transform()->position(), kPoseDistance)) return;
  const float dt = hs::Time::deltaTime();
  const bool walking = anim && anim->GetBool("Walk");
  amplitude_ = hs::Mathf::MoveTowards(amplitude_, walking ? swing : 0.f, kEase * dt);
  if (walking) phase_ = std::fmod(phase_ + dt * cadence * 2 * hs::Mathf::PI, 2 * hs::Mathf::PI);
  const float a = std::sin(phase_) * amplitude_;
  // Legs and the opposite arms swing together, as people walk.
  if (leftLeg) leftLeg->SetLocalRotation(hs::Quaternion::Euler(a, 0, 0));
  if (rightLeg) rightLeg->SetLocalRotation(hs::Quaternion::Euler(-a, 0, 0));
  if (leftArm) leftArm->SetLocalRotation(hs::Quaternion::Euler(-a * 0.8f, 0, 0));
  if (rightArm) rightArm->SetLocalRotation(hs::Quaternion::Euler(a * 0.8f, 0, 0));
}

void WalkingFigure::Describe(hs::TypeBuilder<WalkingFigure>& b) {
  b.Field("anim", &WalkingFigure::anim);
  b.Field("cadence", &WalkingFigure::cadence);
  b.Field("swing", &WalkingFigure::swing);
  b.Property("amplitude", [](WalkingFigure& f) { return f.amplitude_; });
}

}  // namespace scenes
