/*
 * Lets Bullet form a broad-phase pair if both objects carry a PhysicsProxy and ContactRules let
 * them touch.
 */
#include "platform/physics/internal/PairFilter.h"

#include "platform/physics/internal/ContactRules.h"

namespace hs {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  const auto* pa = a ? static_cast<const PhysicsProxy*>(a->getUserPointer()) : nullptr;
  const auto* pb = b ? static_cast<const PhysicsProxy*>(b->getUserPointer()) : nullptr;
  // ObjectsMayTouch takes references, so an object without a proxy is refused before the rules are
  // asked.
  if (!pa || !pb) return false;
  return ContactRules::ObjectsMayTouch(*pa, *pb, layers_);
}

}  // namespace hs
