#include "scenes/city/SkaterPose.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace scenes {

HS_REGISTER(SkaterPose);

namespace {
// Feet apart along the board, the left one at the nose.
constexpr float kStanceSpread = 14.f;
// Kicks per second while pushing off.
constexpr float kKickRate = 1.2f;
// How quickly the figure settles into a new stance: the share of the way covered per second.
constexpr float kSettle = 8.f;

// Bends both legs by `bend` degrees at the hip and twice that at the knee, lowering the hips
// so that the feet stay on the deck.
void Crouch(RiderFigure::Pose& p, float bend) {
  const float legLength = RiderFigure::kThigh + RiderFigure::kShin;
  p.hipDrop = legLength * (1 - std::cos(kStanceSpread * hs::Mathf::Deg2Rad) * std::cos(bend * hs::Mathf::Deg2Rad));
  for (int side = 0; side < 2; ++side) {
    p.leg[side] = -bend;
    p.knee[side] = 2 * bend;
    p.legSpread[side] = kStanceSpread;
  }
}
}  // namespace

SkaterPose::Stance SkaterPose::StanceOf(const hs::Animator& a) {
  if (a.GetBool("Break")) return Stance::Brake;
  if (a.GetBool("StandRun")) return Stance::Stand;
  if (a.GetBool("CrouchRun")) return Stance::Crouch;
  if (a.GetBool("Start") || a.GetBool("StartRunning")) return Stance::Push;
  return Stance::Idle;
}

RiderFigure::Pose SkaterPose::PoseOf(Stance stance, float phase) {
  RiderFigure::Pose p;
  // Facing across the board, the head and shoulders turn towards the nose.
  p.twist = -35;
  for (int side = 0; side < 2; ++side) p.armSpread[side] = 12;
  switch (stance) {
    case Stance::Idle:
      Crouch(p, 6);
      break;
    case Stance::Push:
      // The front knee bends while the back foot swings along the board, off and back.
      Crouch(p, 16);
      p.legSpread[1] = kStanceSpread + 14 + 14 * std::sin(phase);
      p.knee[1] = 10;
      p.lean = 15;
      break;
    case Stance::Crouch:
      Crouch(p, 42);
      p.lean = 30;
      for (int side = 0; side < 2; ++side) {
        p.arm[side] = -30;
        p.elbow[side] = -40;
      }
      break;
    case Stance::Stand:
      Crouch(p, 10);
      for (int side = 0; side < 2; ++side) p.armSpread[side] = 55;
      break;
    case Stance::Brake:
      Crouch(p, 24);
      p.lean = -12;
      for (int side = 0; side < 2; ++side) p.armSpread[side] = 35;
      break;
  }
  return p;
}

void SkaterPose::LateUpdate() {
  if (!anim || !joints.hips) return;
  const float dt = hs::Time::deltaTime();
  stance_ = StanceOf(*anim);
  phase_ = std::fmod(phase_ + 2 * hs::Mathf::PI * kKickRate * dt, 2 * hs::Mathf::PI);
  shown_ = shown_.Towards(PoseOf(stance_, phase_), hs::Mathf::Clamp01(kSettle * dt));
  RiderFigure::Apply(joints, shown_);
}

void SkaterPose::Describe(hs::TypeBuilder<SkaterPose>& b) {
  b.Field("anim", &SkaterPose::anim);
  b.Property("stance", [](SkaterPose& p) { return static_cast<int>(p.stance_); });
  b.Property("hipDrop", [](SkaterPose& p) { return p.shown_.hipDrop; });
}

}  // namespace scenes
