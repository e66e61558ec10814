/*
 * Keeps a box's centre and size, reports each actual change through ShapeChanged, and describes
 * the box to its users as a ColliderShape.
 */
#include "platform/physics/BoxCollider.h"

namespace hs {

HS_REGISTER(BoxCollider);

void BoxCollider::SetCenter(const Vector3& center) {
  // Setting an equal value again returns here, so it does not trigger a shape change.
  if (center_ == center) return;
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  if (size_ == size) return;
  size_ = size;
  ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& b) {
  b.Base<Collider>();
  b.Property(
      "center", [](BoxCollider& c) { return c.center(); }, [](BoxCollider& c, Vector3 v) { c.SetCenter(v); });
  b.Property(
      "size", [](BoxCollider& c) { return c.size(); }, [](BoxCollider& c, Vector3 v) { c.SetSize(v); });
}

}  // namespace hs
