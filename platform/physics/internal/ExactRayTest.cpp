/*
 * Casts a ray through the broad phase and tests the shapes of the objects it finds. BroadphaseRay
 * unfolds compounds, sends boxes to HitBox and leaves other shapes to Bullet's own test. All hits
 * go into the caller's one result, whose m_closestHitFraction lets nearer hits rule out farther
 * ones. Compound children are reported with their index, so the caller can tell which part was
 * struck.
 */
#include "platform/physics/internal/ExactRayTest.h"

#include <algorithm>
#include <utility>

namespace hs {
namespace {

// Where the segment from→to enters the box at `pose`, as a fraction, and the world normal of the
// face it enters through.
bool HitBox(const btBoxShape& box, const btTransform& pose, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
  // In the box's own frame its faces are axis-aligned. The pose does not scale, so fractions along
  // the segment stay the same.
  const btTransform toLocal = pose.inverse();
  const btVector3 start = toLocal * from;
  const btVector3 delta = toLocal.getBasis() * (to - from);
  const btVector3 half = box.getHalfExtentsWithMargin();
  // The segment is inside the box between enter and leave, narrowed axis by axis. Starting leave
  // at 1 rejects boxes beyond the end. For half extent 1 and x from -3 to 1, delta is 4, so enter
  // is 2 / 4 = 0.5 and leave is 1.
  btScalar enter = -BT_LARGE_FLOAT, leave = 1;
  int face = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces, the ray either lies between them all along or misses;
    // dividing by delta would blow up.
    if (btFabs(delta[i]) < SIMD_EPSILON) {
      if (btFabs(start[i]) > half[i]) return false;
      continue;
    }
    btScalar in = (-half[i] - start[i]) / delta[i], out = (half[i] - start[i]) / delta[i];
    if (in > out) std::swap(in, out);
    if (in > enter) {
      enter = in;
      face = i;
    }
    leave = std::min(leave, out);
    if (enter > leave) return false;
  }
  // A negative entry also covers a box lying behind the start, and face stays -1 when the segment
  // has no length along any axis.
  if (face < 0 || enter < 0) return false;  // the ray starts inside
  btVector3 local(0, 0, 0);
  // The entry face looks against the ray, so moving along +x gives the normal -x.
  local[face] = delta[face] > 0 ? -1 : 1;
  fraction = enter;
  normal = pose.getBasis() * local;
  return true;
}

// Passes a compound child's hits on with the child's index, as Bullet does for its compounds.
struct ChildResult final : btCollisionWorld::RayResultCallback {
  ChildResult(btCollisionWorld::RayResultCallback& o, int index) : outer(o), child(index) {
    // Starting from the outer fraction and filters makes Bullet discard hits that the outer
    // callback would not want.
    m_closestHitFraction = o.m_closestHitFraction;
    m_collisionFilterGroup = o.m_collisionFilterGroup;
    m_collisionFilterMask = o.m_collisionFilterMask;
    m_flags = o.m_flags;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btCollisionWorld::LocalShapeInfo info{-1, child};
    // This lives on the stack, so the outer callback may read it during the call but must not keep
    // the pointer.
    r.m_localShapeInfo = &info;
    const btScalar f = outer.addSingleResult(r, normalInWorldSpace);
    // Copied back so that further hits on the same child are measured against the new closest one.
    m_closestHitFraction = outer.m_closestHitFraction;
    return f;
  }
  btCollisionWorld::RayResultCallback& outer;
  int child;
};

// Visits the objects whose boxes the ray crosses and tests their shapes.
struct BroadphaseRay final : btBroadphaseRayCallback {
  BroadphaseRay(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& r)
      : from(f), to(t), result(r) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge inverse in place of a division by zero. As dir has unit
      // length, m_lambda_max is the segment's length, not a fraction.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start, so further shapes need no test.
    if (result.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (result.needsCollision(object->getBroadphaseHandle()))
      TestShape(*object, *object->getCollisionShape(), object->getWorldTransform(), -1);
    return true;
  }

  void TestShape(btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
      return TestBox(object, static_cast<const btBoxShape&>(shape), pose, child);
    if (shape.isCompound()) {
      const auto& compound = static_cast<const btCompoundShape&>(shape);
      for (int i = 0; i < compound.getNumChildShapes(); ++i)
        TestShape(object, *compound.getChildShape(i), pose * compound.getChildTransform(i), i);
      return;
    }
    const btTransform rayFrom(btQuaternion::getIdentity(), from), rayTo(btQuaternion::getIdentity(), to);
    // A child of -1 means a standalone shape, whose hits go straight to the result with Bullet's
    // own shape info.
    if (child < 0) return btCollisionWorld::rayTestSingle(rayFrom, rayTo, &object, &shape, pose, result);
    ChildResult childResult(result, child);
    btCollisionWorld::rayTestSingle(rayFrom, rayTo, &object, &shape, pose, childResult);
  }

  void TestBox(const btCollisionObject& object, const btBoxShape& box, const btTransform& pose, int child) {
    btScalar fraction;
    btVector3 normal;
    // A box at the same fraction as the closest hit so far is not reported.
    if (!HitBox(box, pose, from, to, fraction, normal) || fraction >= result.m_closestHitFraction) return;
    btCollisionWorld::LocalShapeInfo info{-1, child};
    btCollisionWorld::LocalRayResult hit(&object, child >= 0 ? &info : nullptr, normal, fraction);
    result.addSingleResult(hit, true);
  }

  btVector3 from, to;
  btCollisionWorld::RayResultCallback& result;
};

}  // namespace

void ExactRayTest::Run(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                       btCollisionWorld::RayResultCallback& result) {
  BroadphaseRay ray(from, to, result);
  world.getBroadphase()->rayTest(from, to, ray);
}

}  // namespace hs
