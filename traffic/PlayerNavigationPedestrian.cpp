#include "traffic/PlayerNavigationPedestrian.h"

#include <optional>
#include <string>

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
  // The list may have shrunk since the index was set.
  const int index = destinationPoint >= 0 && destinationPoint < count ? destinationPoint : 0;
  // A waypoint destroyed since the scene was authored leaves the agent where it heads.
  if (GameObject* point = points[static_cast<size_t>(index)]) agent->SetDestination(point->transform()->position());
  destinationPoint = (index + 1) % count;
}

void PlayerNavigationPedestrian::Update() {
  anim->SetBool("Walk", agent->velocity() != Vector3::zero);
  if (agent->pathPending()) return;
  // A waypoint no path reaches from the mesh (it lies off the walkable mesh) is passed over for the
  // one after it; a person not yet on the mesh keeps their waypoint.
  const bool unreachable = !agent->hasPath() && agent->isOnNavMesh();
  if (agent->remainingDistance() < minRemainingDistance || unreachable) GoToNextPoint();
}

void PlayerNavigationPedestrian::Describe(TypeBuilder<PlayerNavigationPedestrian>& b) {
  using T = PlayerNavigationPedestrian;
  b.Field("points", &T::points);
  // Written from outside it must name one of the waypoints.
  b.Property(
      "destinationPoint", [](T& walker) { return walker.destinationPoint; },
      [](T& walker, int index) -> std::optional<std::string> {
        const int count = static_cast<int>(walker.points.size());
        if (index < 0 || index >= count)
          return std::to_string(index) + " is not a waypoint index in 0.." + std::to_string(count - 1);
        walker.destinationPoint = index;
        return std::nullopt;
      });
  b.Field("agent", &T::agent);
  b.Field("anim", &T::anim);
  b.Field("minRemainingDistance", &T::minRemainingDistance);
  b.Op("GoToNextPoint", &T::GoToNextPoint);
}

HS_REGISTER(PlayerNavigationPedestrian);

}  // namespace hs::game
