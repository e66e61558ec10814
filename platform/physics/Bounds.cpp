/*
 * Works on corners: the tests turn centre and size into min and max, and growing a box turns the
 * new corners back.
 */
#include "platform/physics/Bounds.h"

namespace hs {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5f, max - min); }

bool Bounds::Contains(const Vector3& p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Overlap needs the ranges to meet on all three axes; touching faces count.
bool Bounds::Intersects(const Bounds& o) const {
  const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

void Bounds::Encapsulate(const Vector3& p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

}  // namespace hs
