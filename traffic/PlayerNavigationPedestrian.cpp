/*
 * Keeps an agent walking round a list of waypoints: Start sends it off, and Update calls
 * GoToNextPoint whenever it comes near enough to its destination.
 */
#include "traffic/PlayerNavigationPedestrian.h"

#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"

namespace hs::game {

void PlayerNavigationPedestrian::Start() {
  anim = GetComponent<Animator>();
  agent = GetComponent<NavMeshAgent>();
  agent->SetAutoBraking(false);
  GoToNextPoint();
}

void PlayerNavigationPedestrian::GoToNextPoint() {
  if (points.empty()) {
    SetEnabled(false);
    return;
  }
  const int count = static_cast<int>(points.size());
  // A waypoint destroyed since the scene was authored leaves the agent where it heads.
  if (GameObject* point = points[static_cast<size_t>(destinationPoint % count)])
    agent->SetDestination(point->transform()->position());
  // With three points the index runs 0, 1, 2, 0. It advances past a destroyed point too, so the
  // next call tries the one after it.
  destinationPoint = (destinationPoint + 1) % count;
}

void PlayerNavigationPedestrian::Update() {
  anim->SetBool("Walk", agent->velocity() != Vector3::zero);
  // While a path is pending, the remaining distance may not describe the new waypoint, and points
  // could be skipped.
  if (!agent->pathPending() && agent->remainingDistance() < minRemainingDistance) GoToNextPoint();
}

void PlayerNavigationPedestrian::Describe(TypeBuilder<PlayerNavigationPedestrian>& b) {
  using T = PlayerNavigationPedestrian;
  b.Field("points", &T::points);
  b.Field("destinationPoint", &T::destinationPoint);
  b.Field("agent", &T::agent);
  b.Field("anim", &T::anim);
  b.Field("minRemainingDistance", &T::minRemainingDistance);
  b.Op("GoToNextPoint", &T::GoToNextPoint);
}

HS_REGISTER(PlayerNavigationPedestrian);

}  // namespace hs::game
