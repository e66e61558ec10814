/*
 * Turns Bullet's contact points into touches on the tracker. Collect maps both ends of each point
 * to collider records, and TouchIfWanted filters the pair and hands it on with a sample. This
 * works per point because one manifold between two bodies can mix several collider pairs. The
 * rules are asked again here since the broad phase judged whole objects, by the body's layer, and
 * not the single colliders.
 */
#include "platform/physics/internal/ContactCollector.h"

#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/ColliderRecord.h"
#include "platform/physics/internal/ContactRules.h"
#include "platform/physics/internal/ContactTracker.h"
#include "platform/physics/internal/LayerMatrix.h"

namespace hs {
namespace {

const PhysicsProxy* ProxyOf(const btCollisionObject* o) {
  return static_cast<const PhysicsProxy*>(o->getUserPointer());
}

Vector3 VelocityOf(const ColliderRecord& c) { return c.body ? FromBt(c.body->preVelocity) : Vector3::zero; }

}  // namespace

ColliderRecord* ContactCollector::ColliderAt(const PhysicsProxy& proxy, int index) {
  if (proxy.collider) return proxy.collider;
  const auto& solids = proxy.body->solids;
  if (index >= 0 && static_cast<size_t>(index) < solids.size()) return solids[static_cast<size_t>(index)];
  // Without a usable index a lone solid is still the clear answer; among several it would be a
  // guess, so the result is null and Collect skips the point.
  return solids.size() == 1 ? solids.front() : nullptr;
}

bool ContactCollector::TouchIfWanted(ColliderRecord& a, ColliderRecord& b, ContactTracker& tracker,
                                     const LayerMatrix& layers, const btManifoldPoint* point, bool aIsBody0) {
  const bool trigger = a.isTrigger() || b.isTrigger();
  if (!ContactRules::Wanted(a.kind(), a.isTrigger(), b.kind(), b.isTrigger())) return false;
  if (!layers.Collides(a.layer(), b.layer())) return false;
  // At a distance of 0.005 a solid pair counts as touching and a trigger pair does not. A null
  // point skips this test and records a touch without a sample.
  if (point && point->getDistance() > (trigger ? 0.f : kCollisionSlop)) return false;
  ContactSample sample;
  if (point) {
    sample.point = FromBt((point->getPositionWorldOnA() + point->getPositionWorldOnB()) * 0.5f);
    // Bullet's normal points from body 1 towards body 0.
    sample.normal = FromBt(aIsBody0 ? point->m_normalWorldOnB : -point->m_normalWorldOnB);
    sample.separation = point->getDistance();
  }
  tracker.Touch(a.owner, a.id, b.owner, b.id, trigger ? ContactKind::Trigger : ContactKind::Collision, VelocityOf(a),
                VelocityOf(b), point ? &sample : nullptr);
  return true;
}

void ContactCollector::Collect(btDispatcher& dispatcher, ContactTracker& tracker, const LayerMatrix& layers) {
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    // A manifold without points means that the bounds overlap but the shapes do not touch.
    if (count == 0) continue;
    const PhysicsProxy* p0 = ProxyOf(m->getBody0());
    const PhysicsProxy* p1 = ProxyOf(m->getBody1());
    if (!p0 || !p1) continue;
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRecord* c0 = ColliderAt(*p0, pt.m_index0);
      ColliderRecord* c1 = ColliderAt(*p1, pt.m_index1);
      if (c0 && c1) TouchIfWanted(*c0, *c1, tracker, layers, &pt, true);
    }
  }
}

}  // namespace hs
