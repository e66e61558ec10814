#pragma once
// Private to hs_physics.
#include <btBulletCollisionCommon.h>

namespace hs {

// A ray query over the world like btCollisionWorld::rayTest, except that boxes (standalone or
// children of a body's compound) are hit with an exact slab test: Bullet's convex cast misses
// large boxes near their edges and lands off their faces far from their centres. A ray that
// starts inside a box does not hit it, as with Bullet's other shapes.
class ExactRayTest {
 public:
  static void Run(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& result);
};

}  // namespace hs
