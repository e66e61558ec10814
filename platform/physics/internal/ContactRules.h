#pragma once
// Private to hs_physics.
#include "platform/physics/internal/PhysicsProxy.h"

namespace hs {

class LayerMatrix;

// The callback matrix (docs/engine.md: Rigid bodies and contacts). Solid pairs report collisions when at least one side
// is dynamic; pairs with a trigger report trigger contacts when at least one side has a body. Pairs that report nothing
// are never given to the narrow phase at all: none of them needs a response.
struct ContactRules {
  static bool Wanted(BodyKind kindA, bool triggerA, BodyKind kindB, bool triggerB);
  // Whether two Bullet objects may touch: rule, layer matrix, and never a body against itself.
  static bool ObjectsMayTouch(const PhysicsProxy& a, const PhysicsProxy& b, const LayerMatrix& layers);
};

}  // namespace hs
