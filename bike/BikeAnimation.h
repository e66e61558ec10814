#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "bike/BikeControl.h"
#include "bike/IKPointsClass.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorIKHandler.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The rider on the bike: detects a head-on hit at speed, throws the rider off as a ragdoll,
// holds the crash for RestTime and then puts rider and bike back; feeds the rider's animation.
class BikeAnimation : public Behaviour, public AnimatorIKHandler {
  HS_COMPONENT(BikeAnimation)

 public:
  // Bike speed above which a hit ahead is a crash.
  static constexpr float kCrashSpeed = 50;

  Ref<Animator> animator;
  bool ikActive = false;
  // Seconds a crash lasts.
  float RestTime = 3;
  IKPointsClass IKPoints;
  Ref<Transform> myBike;
  Ref<Transform> player;
  // At the bike's front: the crash ray starts here.
  Ref<Transform> eventPoint;
  Ref<GameObject> crashSound;
  Ref<Rigidbody> bikeRigidbody;
  Ref<BikeControl> BikeScript;
  Vector3 myPosition;
  Quaternion myRotation;
  // Remaining crash time.
  float timer = 0;
  float steer = 0;
  float speed = 0;
  float groundedTime = 0;
  bool grounded = false;

  // True makes the rider a ragdoll: dynamic bodies and live colliders; false the reverse.
  void DisableRagdoll(bool active);

  void Awake() override;
  void Update() override;
  void OnAnimatorIK(int layerIndex) override;

  static void Describe(TypeBuilder<BikeAnimation>& b);

 private:
  void CountDown(float dt);
  bool HitAhead() const;
  void Crash();
  void Recover();
  void FeedAnimator(float dt);
  void FindRagdollParts();

  // The rider's ragdoll parts, looked up once: recovery switches them every frame.
  std::vector<Ref<Rigidbody>> ragdollBodies_;
  std::vector<Ref<Collider>> ragdollColliders_;
  bool ragdollFound_ = false;
};

}  // namespace hs::game
