#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Animator;
class NavMeshAgent;
}  // namespace hs

namespace hs::game {

// A person walking a fixed loop of waypoints on the navigation mesh, through each waypoint
// without slowing, with the walking animation following the agent's velocity.
class PlayerNavigationPedestrian : public Behaviour {
  HS_COMPONENT(PlayerNavigationPedestrian)

 public:
  // The waypoints in walking order; the last leads back to the first.
  std::vector<Ref<GameObject>> points;
  // Index of the next waypoint.
  int destinationPoint = 0;
  Ref<NavMeshAgent> agent;
  Ref<Animator> anim;
  // How close to a waypoint counts as arrived.
  float minRemainingDistance = 0.5f;

  void Start() override;
  void Update() override;

  void GoToNextPoint();

  static void Describe(TypeBuilder<PlayerNavigationPedestrian>& b);
};

}  // namespace hs::game
