#pragma once
// Private to hs_physics.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/math/Vector3.h"
#include "platform/physics/internal/PhysicsProxy.h"
#include "platform/runtime/Transform.h"

namespace hs {

class Collider;
class GameObject;

// The world's side of one collider: its Bullet shape, and either a place in its body's compound
// (solid colliders on a body) or a collision object of its own (static colliders and every
// trigger, which must not push). Wheels have neither.
struct ColliderRecord final : Transform::Watcher {
  ColliderRecord(Collider* owner, uint32_t id, bool isWheel);
  ~ColliderRecord();

  // A standalone object watches its transform: a write puts it on the world's moved list.
  void PoseChanged() override;
  void TransformGone() override { transformGone = true; }

  PhysicsProxy proxy;
  Collider* owner;
  Transform* transform;    // the owner's, looked at every step
  GameObject* gameObject;  // the owner's
  uint32_t id;
  bool isWheel;
  size_t slot = 0;             // index in the world's list
  BodyRecord* body = nullptr;  // the body it moves with, once resolved
  bool dirty = true;           // attachment or shape must be worked out again
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // standalone object, when it has one
  int childIndex = -1;                        // place in the body's compound
  bool woken = false;                         // awake for the coming step only
  bool moved = false;                         // on the world's moved list
  bool transformGone = false;
  uint64_t seenPose = ~0ull;
  int seenLayer = -1;
  Vector3 builtScale;

  bool isTrigger() const;
  int layer() const;
  BodyKind kind() const;
  // Builds the shape from the collider's geometry and its object's scale; convex on bodies.
  void BuildShape(bool needConvex);
  // Where the shape sits in the world: the collider's transform (with its center).
  btTransform WorldPose() const;
  // A rough volume, to share a body's mass among its colliders.
  float Volume() const;

 private:
  struct MeshData;
  std::unique_ptr<MeshData> mesh_;
  std::unique_ptr<btCollisionShape> inner_;  // the mesh a scaled shape wraps
};

}  // namespace hs
