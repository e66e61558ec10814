#pragma once
// Private to hs_physics.
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/internal/PendingMove.h"
#include "platform/physics/internal/PhysicsProxy.h"

namespace hs {

class Rigidbody;
struct ColliderRecord;

// The world's side of one Rigidbody: a Bullet body whose shape is a compound of the body's
// solid colliders. Bullet's body transform is the centre of mass, so the compound's children
// are offset by -centerOfMass and the object's transform is the body transform shifted back.
struct BodyRecord {
  explicit BodyRecord(Rigidbody* owner);
  ~BodyRecord();

  PhysicsProxy proxy;
  Rigidbody* owner;
  size_t slot = 0;
  std::unique_ptr<btCompoundShape> compound;
  btDefaultMotionState motion;  // kinematic bodies are moved through it
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> solids;  // compound child i is solids[i]
  std::vector<ColliderRecord*> triggers;
  std::vector<ColliderRecord*> wheels;
  Vector3 com;  // local centre of mass
  bool dirty = true;
  bool inWorld = false;
  uint64_t seenPose = ~0ull;
  int seenLayer = -1;
  PendingMove<Vector3> movePosition;
  PendingMove<Quaternion> moveRotation;
  std::optional<btTransform> kinematicTarget;  // written to the transform after the step
  btVector3 preVelocity{0, 0, 0};
  btVector3 prePosition{0, 0, 0};
  float sweepRadius = 0.1f;
  int stillSteps = 0;  // steps a kinematic body has not moved

  BodyKind kind() const;
  int layer() const;
  // The transform's position and rotation (scale is not the body's business).
  btTransform ObjectPose() const;
  btTransform CenterPose(const btTransform& objectPose) const;
  btTransform CurrentObjectPose() const;
  // Compound, centre of mass, mass, inertia, flags and pose from the colliders and settings.
  void Rebuild(const btVector3& gravity);
  // Mass, inertia and the freezes (a frozen rotation axis has zero local inverse inertia).
  void ApplyMass();
  // The diagonal of the inertia tensor in use: the one set on the body, or the colliders'.
  btVector3 Inertia() const;
  void ApplyGravity(const btVector3& gravity);
  // Before a step: transform writes, pending moves (unless a later transform write overtook
  // them), drag and the freezes on the velocities.
  void PreStep(float dt);
  // Puts the body where its transform is, with no motion to derive a velocity from.
  void Teleport();
  // After a step: the transform follows the body.
  void WriteBack();
  void RemoveFrozenMotion();
  // Moves the centre of mass of the built body without a rebuild: the object keeps its pose,
  // and its points their velocities.
  void ShiftCenterOfMass(const Vector3& local);
  // Bullet grips a body's contacts by one friction for the whole body; a body whose colliders
  // differ asks for this at each new contact point, which takes the touching collider's.
  static bool CombineFriction(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                              const btCollisionObjectWrapper* b, int partB, int indexB);

 private:
  Vector3 AutoCenterOfMass() const;
  btVector3 InertiaAbout(float mass) const;
  // Each returns whether it moved the body.
  bool ApplyPendingMoves();
  bool SyncFromTransform();
  // A kinematic body that stood still for a whole step (so its derived velocity is zero) rests:
  // Bullet stops updating its bounds and velocity until it moves again.
  void RestKinematic(bool moved);
};

}  // namespace hs
