/*
 * Connects a collider component to the physics world: enabling adds it, disabling removes it, and
 * changes to its settings or shape are reported through ColliderChanged. Queries read the record_
 * held for it and fall back on the transform hierarchy or an empty box when that cannot answer.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BodyRecord.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/ColliderRecord.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"

namespace hs {

HS_REGISTER(Collider);

// Only reached with a record when the object dies without OnDisable; no callbacks then.
Collider::~Collider() {
  if (record_) PhysicsWorld::Get().RemoveCollider(this, false);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  PhysicsWorld::Get().ColliderChanged(this);
}

void Collider::SetFriction(float friction) {
  // Clamped before the comparison, so setting -1 on a collider already at 0 changes nothing and
  // does not notify the world.
  friction = std::max(friction, 0.f);
  if (friction_ == friction) return;
  friction_ = friction;
  PhysicsWorld::Get().ColliderChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A record marked dirty may name an outdated body, so the answer then comes from walking up the
  // parents to the nearest active, enabled Rigidbody.
  if (record_ && !record_->dirty) return record_->body ? record_->body->owner : nullptr;
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

Bounds Collider::bounds() const {
  if (!record_) return Bounds(transform()->position(), Vector3::zero);
  // Pending changes are applied first, so that the box reflects the latest shape; the shape can
  // still be null afterwards.
  PhysicsWorld::Get().Flush();
  if (!record_->shape) return Bounds(transform()->position(), Vector3::zero);
  btVector3 lo, hi;
  record_->shape->getAabb(record_->WorldPose(), lo, hi);
  return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() { PhysicsWorld::Get().RemoveCollider(this); }

void Collider::ShapeChanged() { PhysicsWorld::Get().ColliderChanged(this); }

void Collider::Describe(TypeBuilder<Collider>& b) {
  // Writes go through the setters, so a value set by property name reaches the world like one set
  // in code.
  b.Property(
      "enabled", [](Collider& c) { return c.isEnabled(); }, [](Collider& c, bool on) { c.SetEnabled(on); });
  b.Property(
      "isTrigger", [](Collider& c) { return c.isTrigger(); }, [](Collider& c, bool on) { c.SetIsTrigger(on); });
  b.Property(
      "friction", [](Collider& c) { return c.friction(); }, [](Collider& c, float f) { c.SetFriction(f); });
}

}  // namespace hs
