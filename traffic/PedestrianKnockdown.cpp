/*
 * Collision, countdown and recovery all hinge on knockedDown: a hit sets it, Update counts lying_
 * down only while it is set, and GetUp clears it. Further hits or calls during the fall therefore
 * neither restart the countdown nor add to knockdowns.
 */
#include "traffic/PedestrianKnockdown.h"

#include "platform/math/Quaternion.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collision.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs::game {

namespace {
constexpr float kLyingPitch = -90.f;
}  // namespace

NavMeshAgent* PedestrianKnockdown::Agent() const { return GetComponent<NavMeshAgent>(); }

void PedestrianKnockdown::OnCollisionEnter(const Collision& collision) {
  if (knockedDown || !collision.gameObject || !collision.gameObject->CompareTag("Vehicle")) return;
  // The whole relative speed counts, whatever its direction; exactly 3 at the default knockSpeed
  // still knocks the person over.
  if (collision.relativeVelocity.magnitude() < knockSpeed) return;
  KnockOver();
}

void PedestrianKnockdown::KnockOver() {
  if (knockedDown) return;
  knockedDown = true;
  ++knockdowns;
  lying_ = lieTime;
  // Read the heading before tilting: at a pitch of -90 yaw and roll are no longer distinct.
  yaw_ = transform()->eulerAngles().y;
  if (NavMeshAgent* agent = Agent()) {
    agent->SetIsStopped(true);
    agent->SetUpdateRotation(false);
  }
  transform()->SetRotation(Quaternion::Euler(kLyingPitch, yaw_, 0));
}

void PedestrianKnockdown::GetUp() {
  if (!knockedDown) return;
  knockedDown = false;
  // Only the heading is restored; any earlier pitch or roll is dropped.
  transform()->SetRotation(Quaternion::Euler(0, yaw_, 0));
  if (NavMeshAgent* agent = Agent()) {
    agent->SetUpdateRotation(true);
    agent->SetIsStopped(false);
  }
}

void PedestrianKnockdown::Update() {
  if (!knockedDown) return;
  lying_ -= Time::deltaTime();
  // A lieTime of zero or less ends at the next Update.
  if (lying_ <= 0) GetUp();
}

void PedestrianKnockdown::Describe(TypeBuilder<PedestrianKnockdown>& b) {
  using T = PedestrianKnockdown;
  b.Field("knockSpeed", &T::knockSpeed);
  b.Field("lieTime", &T::lieTime);
  b.Field("knockedDown", &T::knockedDown);
  b.Field("knockdowns", &T::knockdowns);
  b.Op("KnockOver", &T::KnockOver);
  b.Op("GetUp", &T::GetUp);
}

HS_REGISTER(PedestrianKnockdown);

}  // namespace hs::game
