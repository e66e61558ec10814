#pragma once
// Private to hs_physics.
#include <btBulletCollisionCommon.h>

namespace hs {

class LayerMatrix;

// Bullet's broad-phase filter: a pair is created only when ContactRules allow it. Bullet asks
// only when two boxes start to overlap, so the world re-adds objects whose rules changed.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerMatrix& layers_;
};

}  // namespace hs
