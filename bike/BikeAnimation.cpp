/*
 * Switches the rider between an animated figure seated on the bike and a loose ragdoll thrown off
 * it. Each update runs the crash timer down, casts a short ray ahead to detect a crash, and
 * reseats the rider whenever the timer is at zero. While the animator is enabled it receives the
 * bike's speed, steering and ground contact, and the IK pass holds hands and feet to points on the
 * bike. The crash state is shared with the bike's controller through its own flag and a static
 * one.
 */
#include "bike/BikeAnimation.h"

#include "law/IllegalRideDetection.h"
#include "law/PoliceCarController.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Time.h"

namespace hs::game {

namespace {

constexpr float kRecoveryLift = 10000;

void Pin(Animator* animator, AvatarIKGoal goal, const Ref<Transform>& point) {
  if (!point) return;
  animator->SetIKPosition(goal, point->position());
  animator->SetIKPositionWeight(goal, 1);
  animator->SetIKRotation(goal, point->rotation());
  animator->SetIKRotationWeight(goal, 1);
}

}  // namespace

void BikeAnimation::Awake() {
  animator = player->GetComponent<Animator>();
  // The seated pose, taken while the rider is still on the bike; Recover puts the rider back to
  // it.
  myPosition = player->localPosition();
  myRotation = player->localRotation();
  DisableRagdoll(true);
  BikeScript = myBike->GetComponent<BikeControl>();
  bikeRigidbody = myBike->GetComponent<Rigidbody>();
}

// True turns the ragdoll on: bodies become dynamic and colliders are enabled. False makes the
// bodies kinematic and disables the colliders, leaving the animator to pose the rider.
void BikeAnimation::DisableRagdoll(bool active) {
  if (!ragdollFound_) FindRagdollParts();
  for (const Ref<Rigidbody>& body : ragdollBodies_)
    if (body) body->SetIsKinematic(!active);
  for (const Ref<Collider>& collider : ragdollColliders_)
    if (collider) collider->SetEnabled(active);
}

void BikeAnimation::FindRagdollParts() {
  ragdollFound_ = true;
  for (Rigidbody* body : player->gameObject()->GetComponentsInChildren<Rigidbody>(true))
    ragdollBodies_.emplace_back(body);
  for (Collider* collider : player->gameObject()->GetComponentsInChildren<Collider>(true))
    ragdollColliders_.emplace_back(collider);
}

void BikeAnimation::Update() {
  const float dt = Time::deltaTime();
  CountDown(dt);
  if (HitAhead()) Crash();
  // Comes after the crash check, so a crash with a positive RestTime keeps the rider down from
  // this same frame. With no crash pending it runs every frame, not just once.
  if (timer <= 0) Recover();
  if (animator->isEnabled()) FeedAnimator(dt);
}

void BikeAnimation::CountDown(float dt) {
  // A police catch or an off-road failure ends the crash at once.
  if (PoliceCarController::isMissionAborted || !IllegalRideDetection::offRoadNotFinned) {
    timer = 0;
    return;
  }
  if (timer > 0) timer = Mathf::MoveTowards(timer, 0, dt);
}

bool BikeAnimation::HitAhead() const {
  // In the air the ray tilts about 14 degrees below straight ahead, towards the ground the bike is
  // coming down on.
  const Vector3 direction =
      BikeScript->grounded ? eventPoint->forward() : eventPoint->TransformDirection(Vector3(0, -0.25f, 1));
  RaycastHit hit;
  if (!Physics::Raycast(eventPoint->position(), direction, hit, 1)) return false;
  if (BikeScript->speed <= kCrashSpeed) return false;
  // Parts of the bike share the rider's root.
  return hit.collider->transform()->root() != player->root();
}

void BikeAnimation::Crash() {
  // Only a rider still attached is thrown off with a sound; another hit while lying loose just
  // restarts the timer.
  if (player->parent()) {
    if (auto* sound = crashSound ? crashSound->GetComponent<AudioSource>() : nullptr) sound->Play();
    player->SetParent(nullptr);
  }
  DisableRagdoll(true);
  animator->SetEnabled(false);
  BikeScript->crash = true;
  BikeControl::iscrash = true;
  timer = RestTime;
}

void BikeAnimation::Recover() {
  animator->SetEnabled(true);
  DisableRagdoll(false);
  Transform* body = BikeScript->bikeSetting.MainBody;
  if (player->parent() != body) player->SetParent(body, false);
  player->SetLocalPosition(myPosition);
  player->SetLocalRotation(myRotation);
  // The steps above repeat each frame and hold the rider in the seat; those below run once per
  // crash, as the flag is cleared at the end.
  if (!BikeScript->crash) return;
  bikeRigidbody->AddForce(Vector3::up * kRecoveryLift);
  BikeControl::StandUpright(bikeRigidbody);
  BikeScript->crash = false;
  BikeControl::iscrash = false;
}

void BikeAnimation::FeedAnimator(float dt) {
  const BikeControl& bike = *BikeScript;
  if (bike.speed > kCrashSpeed && bike.grounded) {
    steer = bike.steer;
  } else {
    // Eases out at 10 per second, so a steer of 1 fades in 0.1 s instead of snapping upright.
    steer = Mathf::MoveTowards(steer, 0, dt * 10);
  }
  if (bike.grounded) {
    grounded = true;
    groundedTime = 2;
  } else {
    // A grace period: from 2 at 10 per second, the rider counts as grounded for 0.2 s after the
    // wheels leave the road, so small bumps don't flick the animation. MoveTowards stops exactly
    // on 0, which makes the equality test below reliable.
    groundedTime = Mathf::MoveTowards(groundedTime, 0, dt * 10);
    if (groundedTime == 0) grounded = false;
  }
  speed = bike.currentGear == 0 && bike.Backward ? -bike.speed : bike.speed;
  // The shop's display bike keeps its pose.
  if (CompareTag("ModelBike")) return;
  animator->SetFloat("speed", speed);
  animator->SetFloat("right", steer);
  animator->SetBool("grounded", grounded);
}

void BikeAnimation::OnAnimatorIK(int) {
  // During a crash the animator is off and the limbs must stay free of the bike's grips.
  if (!animator->isEnabled()) return;
  Pin(animator, AvatarIKGoal::RightHand, IKPoints.rightHand);
  Pin(animator, AvatarIKGoal::LeftHand, IKPoints.leftHand);
  Pin(animator, AvatarIKGoal::RightFoot, IKPoints.rightFoot);
  Pin(animator, AvatarIKGoal::LeftFoot, IKPoints.leftFoot);
}

// The ragdoll lists and their found flag are not described here; they are filled on the first
// DisableRagdoll call.
void BikeAnimation::Describe(TypeBuilder<BikeAnimation>& b) {
  using A = BikeAnimation;
  b.Field("animator", &A::animator);
  b.Field("ikActive", &A::ikActive);
  b.Field("RestTime", &A::RestTime);
  b.Field("IKPoints", &A::IKPoints);
  b.Field("myBike", &A::myBike);
  b.Field("player", &A::player);
  b.Field("eventPoint", &A::eventPoint);
  b.Field("crashSound", &A::crashSound);
  b.Field("bikeRigidbody", &A::bikeRigidbody);
  b.Field("BikeScript", &A::BikeScript);
  b.Field("myPosition", &A::myPosition);
  b.Field("myRotation", &A::myRotation);
  b.Field("timer", &A::timer);
  b.Field("steer", &A::steer);
  b.Field("speed", &A::speed);
  b.Field("groundedTime", &A::groundedTime);
  b.Field("grounded", &A::grounded);
  b.Op("DisableRagdoll", &A::DisableRagdoll);
}

HS_REGISTER(BikeAnimation);

}  // namespace hs::game
