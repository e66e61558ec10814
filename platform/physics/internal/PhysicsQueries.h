#pragma once
// Private to hs_physics.
#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/RaycastHit.h"

namespace hs {

class Collider;
class LayerMatrix;
struct BodyRecord;
struct ColliderRecord;

// Collision groups of our Bullet objects; queries pick solids, and triggers only when asked.
constexpr int kSolidGroup = 1;
constexpr int kTriggerGroup = 2;
constexpr int kQueryGroup = 4;

// What a query may report.
struct QueryFilter {
  uint32_t layerMask = 0xFFFFFFFFu;
  bool hitTriggers = false;
  const BodyRecord* excludeBody = nullptr;
  // When set, only colliders whose layer collides with this one (the wheel's own layer).
  const LayerMatrix* matrix = nullptr;
  int asLayer = 0;

  bool Accepts(const ColliderRecord& c) const;
  bool AcceptsObject(const btCollisionObject& o) const;
};

// Ray, sphere-sweep and overlap queries over the Bullet world.
class PhysicsQueries {
 public:
  static constexpr float kMaxDistance = 1e5f;

  static bool Raycast(btCollisionWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                      const QueryFilter& filter, RaycastHit* hit);
  static std::vector<RaycastHit> RaycastAll(btCollisionWorld& world, const Vector3& origin, const Vector3& direction,
                                            float maxDistance, const QueryFilter& filter);
  static bool SphereCast(btCollisionWorld& world, const Vector3& origin, float radius, const Vector3& direction,
                         float maxDistance, const QueryFilter& filter, RaycastHit* hit);
  static std::vector<Collider*> OverlapSphere(btCollisionWorld& world, const Vector3& center, float radius,
                                              const QueryFilter& filter);
  // Every trigger the sphere touches while it moves from `from` to `to`.
  static void SweepTriggers(btCollisionWorld& world, float radius, const btVector3& from, const btVector3& to,
                            std::vector<ColliderRecord*>& out);
};

}  // namespace hs
