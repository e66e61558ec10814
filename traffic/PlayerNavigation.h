#pragma once
#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Animator;
class NavMeshAgent;
}  // namespace hs

namespace hs::game {

// A wandering person: every patrol_Timer seconds it picks a random navigation-mesh point within
// pattrol_Radius of itself; only people tagged "HumanAIForPark" walk there (park visitors).
class PlayerNavigation : public Behaviour {
  HS_COMPONENT(PlayerNavigation)

 public:
  Ref<Animator> anim;
  Ref<NavMeshAgent> navAgent;
  float pattrol_Radius = 30;
  float patrol_Timer = 5;
  // Seconds since the last new destination.
  float timer_Count = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Patrol();
  void SetNewRandomDestination();
  // The nearest mesh point within `distance` of a random point in the ball of that radius.
  static Vector3 RandomNavSpare(const Vector3& origin, float distance, int areaMask);

  static void Describe(TypeBuilder<PlayerNavigation>& b);
};

}  // namespace hs::game
