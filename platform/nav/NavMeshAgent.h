#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

struct dtCrowdAgentParams;

namespace hs {

class Rigidbody;

// How carefully an agent steers round the others: None only keeps it from overlapping them, the
// qualities sample ever more candidate velocities (and cost more).
enum class ObstacleAvoidanceType { NoObstacleAvoidance, LowQuality, MedQuality, GoodQuality, HighQuality };

// Moves its object over the navigation mesh towards a destination, avoiding other agents (docs/engine.md: Navigation
// agent). Paths are computed at once, so pathPending is always false. An object with a dynamic Rigidbody is moved
// through the body's velocity (collisions still act on it, and the agent follows where the body ends up); a kinematic
// body through MovePosition; otherwise the transform. Writing the transform from outside teleports the agent.
class NavMeshAgent final : public Component {
  HS_COMPONENT(NavMeshAgent)

 public:
  ~NavMeshAgent() override;

  // True when a path towards the mesh point nearest `target` was found (perhaps partial).
  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return destination_; }
  void ResetPath();
  // Teleports the agent; false when the point is not near the mesh.
  bool Warp(const Vector3& position);

  bool pathPending() const { return false; }
  bool hasPath() const { return hasPath_; }
  NavMeshPathStatus pathStatus() const { return pathStatus_; }
  // Along the path to its end; +infinity without a path.
  float remainingDistance() const;
  bool isOnNavMesh() const;

  // Halts (decelerating) but keeps the path.
  bool isStopped() const { return stopped_; }
  void SetIsStopped(bool stopped) { stopped_ = stopped; }
  // World velocity; writing it replaces the current velocity, steering goes on from there.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float a) { acceleration_ = a; }
  // Degrees per second when turning to face the direction of travel.
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degrees) { angularSpeed_ = degrees; }
  // The agent stops once the remaining distance is this short.
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float d) { stoppingDistance_ = d; }
  // Brakes so as to stop at the destination; off keeps full speed through it.
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool on) { autoBraking_ = on; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; }
  // How far the object's origin sits above the mesh.
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset) { baseOffset_ = offset; }
  ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
  void SetObstacleAvoidanceType(ObstacleAvoidanceType type) { avoidance_ = type; }
  int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask);
  bool updatePosition() const { return updatePosition_; }
  void SetUpdatePosition(bool on) { updatePosition_ = on; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<NavMeshAgent>& b);

  // Engine side, driven by the navigation world once per frame.
  void BeforeCrowdUpdate();
  void AfterCrowdUpdate(float dt);
  // Joins the crowd at the mesh point under the object; false when there is none nearby.
  bool Place();
  void Unplace();
  bool placed() const { return crowdIndex_ >= 0; }

 private:
  bool Plan();
  void SyncFromObject();
  void WriteToObject(float dt);
  float DesiredSpeed() const;
  float CrowdSlowdown() const;
  void ApplyAvoidance(dtCrowdAgentParams& p) const;
  float EstimateRemaining(bool& exact) const;
  float ExactRemaining() const;
  Vector3 FootPosition() const;
  Rigidbody* body() const;

  mutable Ref<Rigidbody> body_;
  mutable bool bodyFound_ = false;
  mutable size_t seenComponents_ = ~size_t{0};
  mutable const Component* lastComponent_ = nullptr;

  int crowdIndex_ = -1;
  bool hasPath_ = false;
  bool arrived_ = false;
  bool stopped_ = false;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
  Vector3 destination_;
  Vector3 lastWritten_;
  uint64_t seenPose_ = ~0ull;

  float speed_ = 3.5f;
  float acceleration_ = 8.f;
  float angularSpeed_ = 120.f;
  float stoppingDistance_ = 0.f;
  bool autoBraking_ = true;
  float radius_ = 0.5f;
  float height_ = 2.f;
  float baseOffset_ = 0.f;
  int areaMask_ = NavMesh::AllAreas;
  ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQuality;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
};

}  // namespace hs
