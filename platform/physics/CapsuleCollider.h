#pragma once
#include "platform/physics/Collider.h"

namespace hs {

// A capsule around `center` along one local axis (direction 0 = X, 1 = Y, 2 = Z); `height`
// includes both caps.
class CapsuleCollider final : public Collider {
  HS_COMPONENT(CapsuleCollider)

 public:
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);
  ColliderShape shape() const override;

  static void Describe(TypeBuilder<CapsuleCollider>& b);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace hs
