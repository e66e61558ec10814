/*
 * Decides whether a pair can report anything, from body kinds, trigger flags and layers.
 * ObjectsMayTouch judges whole Bullet objects and ends in Wanted, which also serves single
 * colliders. A proxy must carry a body or a collider, because the helpers fall back to the
 * collider when there is no body.
 */
#include "platform/physics/internal/ContactRules.h"

#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/ColliderRecord.h"
#include "platform/physics/internal/LayerMatrix.h"

namespace hs {
namespace {

BodyRecord* BodyOf(const PhysicsProxy& p) { return p.body ? p.body : p.collider->body; }
BodyKind KindOf(const PhysicsProxy& p) { return p.body ? p.body->kind() : p.collider->kind(); }
bool TriggerOf(const PhysicsProxy& p) { return p.collider && p.collider->isTrigger(); }
int LayerOf(const PhysicsProxy& p) { return p.body ? p.body->layer() : p.collider->layer(); }

}  // namespace

bool ContactRules::Wanted(BodyKind kindA, bool triggerA, BodyKind kindB, bool triggerB) {
  // Kinematic against static therefore reports with a trigger, but not between two solids.
  if (triggerA || triggerB) return kindA != BodyKind::Static || kindB != BodyKind::Static;
  return kindA == BodyKind::Dynamic || kindB == BodyKind::Dynamic;
}

bool ContactRules::ObjectsMayTouch(const PhysicsProxy& a, const PhysicsProxy& b, const LayerMatrix& layers) {
  const BodyRecord* bodyA = BodyOf(a);
  // The null test matters: two colliders without a body must not pass for parts of the same one.
  if (bodyA && bodyA == BodyOf(b)) return false;
  if (!layers.Collides(LayerOf(a), LayerOf(b))) return false;
  return Wanted(KindOf(a), TriggerOf(a), KindOf(b), TriggerOf(b));
}

}  // namespace hs
