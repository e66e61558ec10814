/*
 * Keeps a sphere's centre and radius and copies them into a ColliderShape on request. A setter
 * that changes a value calls ShapeChanged, so the world rebuilds its shape.
 */
#include "platform/physics/SphereCollider.h"

namespace hs {

HS_REGISTER(SphereCollider);

void SphereCollider::SetCenter(const Vector3& center) {
  if (center_ == center) return;
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  // Writing the same radius again costs no rebuild; the value is stored as given, without a range
  // check.
  if (radius_ == radius) return;
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& b) {
  b.Base<Collider>();
  b.Property(
      "center", [](SphereCollider& c) { return c.center(); }, [](SphereCollider& c, Vector3 v) { c.SetCenter(v); });
  b.Property(
      "radius", [](SphereCollider& c) { return c.radius(); }, [](SphereCollider& c, float r) { c.SetRadius(r); });
}

}  // namespace hs
