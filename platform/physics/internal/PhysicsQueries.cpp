/*
 * Answers ray, sphere-sweep and overlap queries by handing Bullet a callback object and reading
 * the result out of it afterwards. Filtering happens twice: needsCollision drops whole objects in
 * the broad phase, then addSingleResult maps the hit to a ColliderRecord and tests that one,
 * because a body's compound can mix wanted and unwanted children. The casts first turn their input
 * into a CastPath, whose capped reach later converts Bullet's hit fractions back into distances.
 * SweepTriggers stands apart: it takes no QueryFilter and leaves further selection to its caller.
 */
#include "platform/physics/internal/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/ColliderRecord.h"
#include "platform/physics/internal/ContactCollector.h"
#include "platform/physics/internal/ExactRayTest.h"
#include "platform/physics/internal/LayerMatrix.h"

namespace hs {
namespace {

const PhysicsProxy* ProxyOf(const btCollisionObject* o) {
  return o ? static_cast<const PhysicsProxy*>(o->getUserPointer()) : nullptr;
}

// Bullet reports which child of a compound was hit through m_triangleIndex. A hit without shape
// info passes -1, and an object without a proxy gives null.
ColliderRecord* HitCollider(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
  const PhysicsProxy* p = ProxyOf(o);
  return p ? ContactCollector::ColliderAt(*p, info ? info->m_triangleIndex : -1) : nullptr;
}

// Solids are always asked for: the mask is 1 without triggers and 1 | 2 = 3 with them.
int MaskFor(const QueryFilter& f) { return kSolidGroup | (f.hitTriggers ? kTriggerGroup : 0); }

// Keeps the end point finite when the caller passes infinity. Zero and negative distances pass
// through unchanged and are caught by CastPath::Empty.
float Reach(float maxDistance) { return std::min(maxDistance, PhysicsQueries::kMaxDistance); }

// A Bullet result callback limited to what `filter` accepts: it queries as kQueryGroup against the
// groups the filter asks for and drops rejected objects already in the broadphase.
template <class Callback>
struct Filtered : Callback {
  template <class... Args>
  explicit Filtered(const QueryFilter& f, Args&&... args) : Callback(std::forward<Args>(args)...), filter(f) {
    this->m_collisionFilterGroup = kQueryGroup;
    this->m_collisionFilterMask = MaskFor(f);
  }
  // The base test compares groups and masks, so the filter only sees objects that passed it. A
  // body is let through whole here, which is why the callbacks still run Accepted on each hit.
  bool needsCollision(btBroadphaseProxy* p) const override {
    return Callback::needsCollision(p) && filter.AcceptsObject(*static_cast<btCollisionObject*>(p->m_clientObject));
  }
  // `c` when it is a collider the filter accepts, else null.
  ColliderRecord* Accepted(ColliderRecord* c) const { return c && filter.Accepts(*c) ? c : nullptr; }

  // Held by reference: the filter must outlive the callback, which holds here because callbacks
  // are locals of the query that received the filter.
  const QueryFilter& filter;
};

// Closest accepted hit along a ray.
struct ClosestRay final : Filtered<btCollisionWorld::ClosestRayResultCallback> {
  ClosestRay(const btVector3& from, const btVector3& to, const QueryFilter& f) : Filtered(f, from, to) {
    // Bullet's default ray test is off by centimetres on large convex shapes (boxes get a slab test).
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  // A rejected hit returns the current fraction unchanged, so an unwanted child cannot shorten the
  // ray and hide an accepted collider behind it. An accepted hit goes to the base class, which
  // lowers m_closestHitFraction; later hits must be nearer, so the last collider stored is the
  // closest.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderRecord* c = Accepted(HitCollider(r.m_collisionObject, r.m_localShapeInfo));
    if (!c) return m_closestHitFraction;
    collider = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  ColliderRecord* collider = nullptr;
};

// Collects accepted hits along the whole ray, in the order Bullet finds them. It does not merge
// hits, so a collider reported twice is listed twice.
struct AllRays final : Filtered<btCollisionWorld::RayResultCallback> {
  AllRays(const btVector3& f, const btVector3& t, float length, const QueryFilter& qf)
      : Filtered(qf), from(f), to(t), reach(length) {
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderRecord* c = Accepted(HitCollider(r.m_collisionObject, r.m_localShapeInfo));
    if (!c) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    // A local normal needs only the object's rotation; its position must not be added to a
    // direction.
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    h.point = FromBt(from.lerp(to, r.m_hitFraction));
    h.normal = FromBt(n.normalized());
    // The fraction runs from 0 to 1 over the ray: 0.25 on a ray of 40 gives a distance of 10.
    h.distance = r.m_hitFraction * reach;
    h.collider = c->owner;
    hits.push_back(h);
    // Never lowered, so Bullet goes on reporting hits behind this one.
    return m_closestHitFraction;
  }
  btVector3 from, to;
  float reach;
  std::vector<RaycastHit> hits;
};

// The sweep counterpart of ClosestRay, with the same rule: rejected hits leave the fraction alone,
// accepted ones shorten the sweep.
struct ClosestSweep final : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
  ClosestSweep(const btVector3& from, const btVector3& to, const QueryFilter& f) : Filtered(f, from, to) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    ColliderRecord* c = Accepted(HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo));
    if (!c) return m_closestHitFraction;
    collider = c;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  ColliderRecord* collider = nullptr;
};

// Asks for the trigger group alone and applies no layer or body test. Results are appended to the
// caller's list, and a collider already in it is not added again.
struct TriggerSweep final : btCollisionWorld::ConvexResultCallback {
  explicit TriggerSweep(std::vector<ColliderRecord*>& o) : out(o) {
    m_collisionFilterGroup = kQueryGroup;
    m_collisionFilterMask = kTriggerGroup;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    ColliderRecord* c = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
    if (c && c->isTrigger() && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return m_closestHitFraction;  // keep sweeping: every trigger on the way counts
  }
  std::vector<ColliderRecord*>& out;
};

// Gathers the colliders touching the query object, each once, although one collider may yield
// several contact points.
struct Overlaps final : Filtered<btCollisionWorld::ContactResultCallback> {
  Overlaps(const btCollisionObject* q, const QueryFilter& f) : Filtered(f), query(q) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // A positive distance is a gap between the shapes; exactly touching, at 0, counts as an
    // overlap.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the pair in either order, so the probe is recognised by its address. The
    // child index must come from the same side as the other object, or the wrong collider of a
    // compound would be looked up.
    const bool firstIsQuery = w0->getCollisionObject() == query;
    const btCollisionObject* other = firstIsQuery ? w1->getCollisionObject() : w0->getCollisionObject();
    const PhysicsProxy* p = ProxyOf(other);
    ColliderRecord* c = Accepted(p ? ContactCollector::ColliderAt(*p, firstIsQuery ? index1 : index0) : nullptr);
    if (!c) return 0;
    if (std::find(found.begin(), found.end(), c->owner) == found.end()) found.push_back(c->owner);
    return 0;
  }
  const btCollisionObject* query;
  std::vector<Collider*> found;
};

// The straight path of a cast: from `start` along the unit direction, capped at kMaxDistance.
struct CastPath {
  // The direction's length has no effect: from the origin, direction (0, 0, 5) with maxDistance 20
  // ends at (0, 0, 20).
  CastPath(const Vector3& origin, const Vector3& direction, float maxDistance)
      : start(origin), dir(direction.normalized()), reach(Reach(maxDistance)) {}
  // Nothing to cast: no direction, or no distance to cover.
  bool Empty() const { return dir == Vector3::zero || reach <= 0; }
  btVector3 From() const { return ToBt(start); }
  btVector3 To() const { return ToBt(start + dir * reach); }

  Vector3 start;
  Vector3 dir;
  float reach;
};

// Whether the closest-hit callback of a cast `reach` long found an accepted collider; fills `hit` when given.
template <class Closest>
bool ReportClosest(const Closest& cb, float reach, RaycastHit* hit) {
  // On a miss `hit` is left untouched, so callers must go by the return value.
  if (!cb.hasHit() || !cb.collider) return false;
  if (hit) {
    hit->point = FromBt(cb.m_hitPointWorld);
    hit->normal = FromBt(cb.m_hitNormalWorld.normalized());
    // For a sphere cast this is how far the centre travelled, not the distance to the contact
    // point: a sphere of radius 1 cast over 20 at a wall 10 away stops at fraction 0.45, distance
    // 9.
    hit->distance = cb.m_closestHitFraction * reach;
    hit->collider = cb.collider->owner;
  }
  return true;
}

}  // namespace

// Wheels are refused whatever the filter says. The body test also covers triggers, which have
// their own Bullet object but still name their body.
bool QueryFilter::Accepts(const ColliderRecord& c) const {
  if (c.isWheel || (c.isTrigger() && !hitTriggers)) return false;
  if (excludeBody && c.body == excludeBody) return false;
  const int layer = c.layer();
  // One bit per layer: a mask of 5 accepts layers 0 and 2. The layer must stay within 0 to 31 for
  // the shift to be valid.
  if (!((layerMask >> layer) & 1u)) return false;
  return !matrix || matrix->Collides(asLayer, layer);
}

// Objects without a proxy are refused. A proxy without a body must have its collider set, since it
// is dereferenced unchecked.
bool QueryFilter::AcceptsObject(const btCollisionObject& o) const {
  const PhysicsProxy* p = ProxyOf(&o);
  if (!p) return false;
  if (p->body) return p->body != excludeBody;  // children are checked one by one
  return Accepts(*p->collider);
}

bool PhysicsQueries::Raycast(btCollisionWorld& world, const Vector3& origin, const Vector3& direction,
                             float maxDistance, const QueryFilter& filter, RaycastHit* hit) {
  const CastPath path(origin, direction, maxDistance);
  if (path.Empty()) return false;
  const btVector3 from = path.From(), to = path.To();
  ClosestRay cb(from, to, filter);
  ExactRayTest::Run(world, from, to, cb);
  return ReportClosest(cb, path.reach, hit);
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(btCollisionWorld& world, const Vector3& origin,
                                                   const Vector3& direction, float maxDistance,
                                                   const QueryFilter& filter) {
  const CastPath path(origin, direction, maxDistance);
  if (path.Empty()) return {};
  const btVector3 from = path.From(), to = path.To();
  AllRays cb(from, to, path.reach, filter);
  ExactRayTest::Run(world, from, to, cb);
  // Hits arrive in traversal order, so they are sorted nearest first; the order among equal
  // distances is unspecified.
  std::sort(cb.hits.begin(), cb.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // The list is a member of a local, which a plain return would copy.
  return std::move(cb.hits);
}

bool PhysicsQueries::SphereCast(btCollisionWorld& world, const Vector3& origin, float radius, const Vector3& direction,
                                float maxDistance, const QueryFilter& filter, RaycastHit* hit) {
  const CastPath path(origin, direction, maxDistance);
  if (path.Empty() || radius <= 0) return false;
  // The shape lives on the stack, which is enough because the sweep finishes within this call.
  btSphereShape sphere(radius);
  const btTransform from(btQuaternion::getIdentity(), path.From());
  const btTransform to(btQuaternion::getIdentity(), path.To());
  ClosestSweep cb(from.getOrigin(), to.getOrigin(), filter);
  world.convexSweepTest(&sphere, from, to, cb);
  return ReportClosest(cb, path.reach, hit);
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(btCollisionWorld& world, const Vector3& center, float radius,
                                                     const QueryFilter& filter) {
  if (radius <= 0) return {};
  btSphereShape sphere(radius);
  // The probe is never added to the world; contactTest needs only its shape and transform, so both
  // must be set before the call.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps cb(&probe, filter);
  world.contactTest(&probe, cb);
  return std::move(cb.found);
}

// Does not clear `out`, so a caller reusing a list must empty it first. Unlike the casts above, it
// neither caps the path nor checks the radius.
void PhysicsQueries::SweepTriggers(btCollisionWorld& world, float radius, const btVector3& from, const btVector3& to,
                                   std::vector<ColliderRecord*>& out) {
  btSphereShape sphere(radius);
  TriggerSweep cb(out);
  world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                        btTransform(btQuaternion::getIdentity(), to), cb);
}

}  // namespace hs
