#include "scenes/city/StridePose.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/services/character/WalkingCharacter.h"

namespace scenes {

HS_REGISTER(StridePose);

namespace {
// The walking character's own paces: the swing grows up to the walk, the run adds to it.
constexpr float kWalkPace = 2.f;
constexpr float kRunPace = 5.f;
// How fast the shown speed follows the character's, in m/s per second: a stop eases out.
constexpr float kSpeedEase = 14.f;
// The arms' hold on a box carried in front of the chest, with the hands under its sides.
constexpr float kCarryArm = -25.f;
constexpr float kCarryElbow = -37.f;
}  // namespace

float StridePose::StrideLength(float speed) { return 1.6f + 0.22f * speed; }

RiderFigure::Pose StridePose::PoseAt(float speed, float phase, bool carrying) {
  const float walk = hs::Mathf::Clamp01(speed / kWalkPace);
  const float run = hs::Mathf::Clamp01((speed - kWalkPace) / (kRunPace - kWalkPace));
  const float swing = walk * 26.f + run * 22.f;
  const float s = std::sin(phase);
  RiderFigure::Pose p;
  p.lean = run * 10.f;
  for (int side = 0; side < 2; ++side) {
    // The left leg leads while the sine is positive; each arm swings with the opposite leg.
    const float leg = (side == 0 ? -s : s) * swing;
    p.leg[side] = leg;
    // A knee bends most while its leg swings behind, and more the faster the figure goes.
    p.knee[side] = walk * 6.f + run * 25.f + std::max(0.f, leg) * (0.6f + 0.6f * run);
    p.arm[side] = carrying ? kCarryArm : -leg * 0.8f;
    p.elbow[side] = carrying ? kCarryElbow : -(8.f + walk * 6.f + run * 70.f);
    p.armSpread[side] = carrying ? 0.f : 5.f;
  }
  return p;
}

bool StridePose::Carrying() const {
  if (!carrier) return false;
  const auto& held = carrier->children();
  return std::any_of(held.begin(), held.end(), [](hs::Transform* t) { return t->gameObject()->activeSelf(); });
}

void StridePose::LateUpdate() {
  if (!joints.hips) return;
  const float dt = hs::Time::deltaTime();
  hs::Vector3 velocity = walker ? walker->velocity() : hs::Vector3::zero;
  velocity.y = 0;
  speed_ = hs::Mathf::MoveTowards(speed_, velocity.magnitude(), kSpeedEase * dt);
  phase_ = std::fmod(phase_ + 2 * hs::Mathf::PI * speed_ * dt / StrideLength(speed_), 2 * hs::Mathf::PI);
  RiderFigure::Apply(joints, PoseAt(speed_, phase_, Carrying()));
}

void StridePose::Describe(hs::TypeBuilder<StridePose>& b) {
  b.Field("walker", &StridePose::walker);
  b.Field("carrier", &StridePose::carrier);
  b.Property("speed", [](StridePose& p) { return p.speed_; });
  b.Property("phase", [](StridePose& p) { return p.phase_; });
}

}  // namespace scenes
