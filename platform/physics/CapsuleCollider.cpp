/*
 * Keeps a capsule's measurements and reports each actual change through ShapeChanged; shape()
 * copies them unaltered into a ColliderShape, so the height there still includes both caps.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace hs {

HS_REGISTER(CapsuleCollider);

void CapsuleCollider::SetCenter(const Vector3& center) {
  if (center_ == center) return;
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (height_ == height) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Clamped before the comparison: -1 becomes 0 and 7 becomes 2, so passing 7 to a capsule already
  // along Z changes nothing.
  const int direction = std::clamp(axis, 0, 2);
  if (direction_ == direction) return;
  direction_ = direction;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& b) {
  b.Base<Collider>();
  // The properties write through the setters, so a value set this way also reports the change.
  b.Property(
      "center", [](CapsuleCollider& c) { return c.center(); }, [](CapsuleCollider& c, Vector3 v) { c.SetCenter(v); });
  b.Property(
      "radius", [](CapsuleCollider& c) { return c.radius(); }, [](CapsuleCollider& c, float r) { c.SetRadius(r); });
  b.Property(
      "height", [](CapsuleCollider& c) { return c.height(); }, [](CapsuleCollider& c, float h) { c.SetHeight(h); });
}

}  // namespace hs
