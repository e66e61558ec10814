#include "app/desktop/Frustum.h"

#include <cmath>

namespace hs {
namespace {

Vector4 Add(Vector4 a, Vector4 b, float sign) {
  return {a.x + sign * b.x, a.y + sign * b.y, a.z + sign * b.z, a.w + sign * b.w};
}

Vector4 Normalized(Vector4 p) {
  const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
  return length > 0 ? Vector4(p.x / length, p.y / length, p.z / length, p.w / length) : p;
}

float Distance(const Vector4& p, Vector3 v) { return p.x * v.x + p.y * v.y + p.z * v.z + p.w; }

}  // namespace

// Each plane is the last row of the matrix plus or minus one of the others (clip-space
// -w <= x, y, z <= w), so points inside give non-negative distances.
Frustum::Frustum(const Matrix4x4& m) {
  const Vector4 w = m.GetRow(3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vector4 row = m.GetRow(axis);
    planes_[axis * 2] = Normalized(Add(w, row, 1));
    planes_[axis * 2 + 1] = Normalized(Add(w, row, -1));
  }
}

bool Frustum::IntersectsBox(Vector3 center, Vector3 extents) const {
  for (const Vector4& p : planes_) {
    const float reach = std::fabs(p.x) * extents.x + std::fabs(p.y) * extents.y + std::fabs(p.z) * extents.z;
    if (Distance(p, center) < -reach) return false;
  }
  return true;
}

bool Frustum::IntersectsSphere(Vector3 center, float radius) const {
  for (const Vector4& p : planes_)
    if (Distance(p, center) < -radius) return false;
  return true;
}

}  // namespace hs
