#include "traffic/PlayerNavigation.h"

#include "platform/anim/Animator.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace hs::game {

void PlayerNavigation::Awake() {
  anim = GetComponent<Animator>();
  navAgent = GetComponent<NavMeshAgent>();
}

void PlayerNavigation::Start() { timer_Count = patrol_Timer; }

void PlayerNavigation::Update() { Patrol(); }

void PlayerNavigation::Patrol() {
  timer_Count += Time::deltaTime();
  // At start the count equals the interval, so the first destination comes on the first frame.
  if (timer_Count > patrol_Timer) {
    SetNewRandomDestination();
    timer_Count = 0;
  }
  anim->SetBool("Walk", navAgent->velocity() != Vector3::zero);
}

void PlayerNavigation::SetNewRandomDestination() {
  const Vector3 target = RandomNavSpare(transform()->position(), pattrol_Radius, NavMesh::AllAreas);
  if (CompareTag("HumanAIForPark")) navAgent->SetDestination(target);
}

Vector3 PlayerNavigation::RandomNavSpare(const Vector3& origin, float distance, int areaMask) {
  const Vector3 random = origin + Random::insideUnitSphere() * distance;
  NavMeshHit hit;
  // Without a mesh point in reach the person stays where it is rather than heading for the origin.
  if (!NavMesh::SamplePosition(random, hit, distance, areaMask)) return origin;
  return hit.position;
}

void PlayerNavigation::Describe(TypeBuilder<PlayerNavigation>& b) {
  using T = PlayerNavigation;
  b.Field("anim", &T::anim);
  b.Field("navAgent", &T::navAgent);
  b.Field("pattrol_Radius", &T::pattrol_Radius);
  b.Field("patrol_Timer", &T::patrol_Timer);
  b.Field("timer_Count", &T::timer_Count);
  b.Op("Patrol", &T::Patrol);
  b.Op("SetNewRandomDestination", &T::SetNewRandomDestination);
}

HS_REGISTER(PlayerNavigation);

}  // namespace hs::game
