#pragma once
#include "platform/math/Vector3.h"

namespace hs {

class Collider;
class Rigidbody;
class Transform;

// What a ray or sphere cast hit.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  // The body's transform when the collider moves with one, otherwise the collider's.
  Transform* transform() const;
};

}  // namespace hs
