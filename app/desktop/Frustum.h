#pragma once
#include <array>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace hs {

// The six planes of a view-projection matrix, for culling boxes and spheres.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);

  // World-space axis-aligned box by centre and half extents.
  bool IntersectsBox(Vector3 center, Vector3 extents) const;
  bool IntersectsSphere(Vector3 center, float radius) const;

 private:
  std::array<Vector4, 6> planes_;
};

}  // namespace hs
