#pragma once
// Private to hs_physics.
#include <btBulletCollisionCommon.h>

namespace hs {

class ContactTracker;
class LayerMatrix;
struct ColliderRecord;
struct PhysicsProxy;

// Reads Bullet's contact manifolds after a step and touches the tracker with every pair of
// colliders that really touch: trigger points at distance ≤ 0 (a box overlap alone does not
// count), solid points within a small slop so that resting contacts do not flicker.
class ContactCollector {
 public:
  static constexpr float kCollisionSlop = 0.01f;

  static void Collect(btDispatcher& dispatcher, ContactTracker& tracker, const LayerMatrix& layers);
  // The collider a Bullet object stands for; for a body, its compound child `index`.
  static ColliderRecord* ColliderAt(const PhysicsProxy& proxy, int index);
  // Touches the pair if the rules and layers allow it; returns whether they did.
  static bool TouchIfWanted(ColliderRecord& a, ColliderRecord& b, ContactTracker& tracker, const LayerMatrix& layers,
                            const btManifoldPoint* point, bool aIsBody0);
};

}  // namespace hs
