#pragma once
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>


namespace hs {
class Collider;
class NavMeshAgent;
}

namespace hs::bench {

// The city's colliders copied into a bare Bullet world: static boxes, spheres, capsules and
// meshes, triggers (no contact response), kinematic and dynamic bodies. Each collider is its own
// collision object; a kinematic one whose body an agent drives follows that agent (see Follow).
class BarePhysics {
 public:
  BarePhysics(const std::vector<Collider*>& colliders, const std::vector<NavMeshAgent*>& agents);
  ~BarePhysics();

  // One frame: kinematic objects placed, the world stepped at the fixed step, contacts read.
  void Frame(float frame, float fixedStep);
  // Where agent `agent` (its index in `agents`) now stands: its kinematic objects follow it.
  void Follow(int agent, const btVector3& position) { agentPositions_[static_cast<size_t>(agent)] = position; }
  int objectCount() const { return static_cast<int>(objects_.size()); }
  int contactsRead() const { return contacts_; }

 private:
  struct Moved {
    btCollisionObject* object;
    int agent;
    btVector3 offset;  // from the agent's position at capture
  };
  void Add(const Collider& collider, int agent, const btVector3& agentPosition);
  btCollisionShape* ShapeOf(const Collider& collider);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
  std::vector<std::unique_ptr<btMotionState>> states_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<Moved> moved_;
  std::vector<btVector3> agentPositions_;
  int contacts_ = 0;
};

}  // namespace hs::bench
