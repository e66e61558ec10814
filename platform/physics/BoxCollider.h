#pragma once
#include "platform/physics/Collider.h"

namespace hs {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider final : public Collider {
  HS_COMPONENT(BoxCollider)

 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center);
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& size);
  ColliderShape shape() const override;

  static void Describe(TypeBuilder<BoxCollider>& b);

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one;
};

}  // namespace hs
