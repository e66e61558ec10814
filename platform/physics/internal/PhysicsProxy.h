#pragma once
// Private to hs_physics.

namespace hs {

struct BodyRecord;
struct ColliderRecord;

enum class BodyKind { Static, Kinematic, Dynamic };

// What every Bullet collision object's user pointer points at: the body or collider owning it.
struct PhysicsProxy {
  BodyRecord* body = nullptr;          // set for a body's own object
  ColliderRecord* collider = nullptr;  // set for a collider's standalone object
};

}  // namespace hs
