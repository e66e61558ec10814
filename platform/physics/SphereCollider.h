#pragma once
#include "platform/physics/Collider.h"

namespace hs {

// A sphere around `center`; the radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
  HS_COMPONENT(SphereCollider)

 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  ColliderShape shape() const override;

  static void Describe(TypeBuilder<SphereCollider>& b);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace hs
