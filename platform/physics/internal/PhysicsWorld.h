#pragma once
// Private to hs_physics: the one Bullet world behind the physics components.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/internal/ContactDispatcher.h"
#include "platform/physics/internal/ContactTracker.h"
#include "platform/physics/internal/LayerMatrix.h"
#include "platform/physics/internal/PhysicsQueries.h"

namespace hs {

class Collider;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;
class PairFilter;
class Scene;
class GameObject;
class Transform;

// Owns the Bullet objects of every collider and body that is active and enabled. Components
// register from OnEnable and leave from OnDisable; structural changes (which body a collider
// belongs to, compounds, mass) are settled lazily by Flush before the next step or query.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void AddCollider(Collider* collider);
  // Ends the collider's contacts with exits (unless told not to, or its scene is unloading).
  void RemoveCollider(Collider* collider, bool deliverExits = true);
  // Geometry or trigger flag changed.
  void ColliderChanged(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  // Kinematic flag or centre of mass changed: the body is rebuilt before its next use.
  void BodyChanged(Rigidbody* body);
  void Flush();
  // A standalone object's transform was written: it is looked at before the next step.
  void NoteMoved(ColliderRecord& c);

  // One fixed step: sync poses, wheels, Bullet, write back, then the contact callbacks.
  void Step(float dt);
  // Colliders of a scene that is being unloaded drop their contacts without exits; the mark
  // lasts until the next step, load or new collider.
  void SetUnloadingScene(const Scene* scene) { unloading_ = scene; }

  btVector3 gravity() const { return gravity_; }
  void SetGravity(const btVector3& gravity);
  const LayerMatrix& layers() const { return layers_; }
  void SetLayersCollide(int a, int b, bool collides);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  // A query filter with the trigger choice resolved against queriesHitTriggers.
  QueryFilter MakeFilter(uint32_t layerMask, bool hitTriggers) const;

  static ColliderRecord* RecordOf(const Collider& c);
  static BodyRecord* RecordOf(const Rigidbody& b);

 private:
  PhysicsWorld();
  ~PhysicsWorld();
  static void OnTick(btDynamicsWorld* world, btScalar dt);

  void Resolve(ColliderRecord& c);
  void Detach(ColliderRecord& c);
  void AddStandalone(ColliderRecord& c);
  void RemoveStandalone(ColliderRecord& c);
  // A standalone object that appeared or moved takes part in the next step's narrow phase;
  // the rest sleep, so Bullet neither refreshes their bounds nor tests their resting pairs.
  void Wake(ColliderRecord& c);
  void SleepWoken();
  void RebuildBody(BodyRecord& b);
  // Removes the body from the Bullet world; its velocities stay on the component meanwhile.
  void TakeOut(BodyRecord& b);
  void ReAddBody(BodyRecord& b);
  void MarkDirty(ColliderRecord& c);
  void MarkDirty(BodyRecord& b);
  void SyncStandalone();
  void SyncBodies(float dt);
  void SimulateWheels(float dt);
  void WriteBack();
  void SweepFastBodies();
  void Refilter();
  BodyRecord* FindBodyFor(const Collider& c) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<PairFilter> filter_;
  LayerMatrix layers_;
  btVector3 gravity_{0, -9.81f, 0};
  bool queriesHitTriggers_ = false;
  const Scene* unloading_ = nullptr;

  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  // Standalone objects whose transform was written (or whose layer changed) since the last step;
  // only these are looked at, however many the world holds.
  std::vector<ColliderRecord*> moved_;
  std::vector<ColliderRecord*> movedScratch_;
  std::vector<ColliderRecord*> woken_;  // standalone objects awake for the coming step
  std::vector<ColliderRecord*> dirtyColliders_;
  std::vector<BodyRecord*> dirtyBodies_;
  uint32_t nextId_ = 1;

  ContactTracker tracker_;
  ContactDispatcher contactDispatcher_;
  std::vector<ContactEvent> events_;
  std::vector<ColliderRecord*> swept_;
};

}  // namespace hs
