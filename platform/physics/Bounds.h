#pragma once
#include "platform/math/Vector3.h"

namespace hs {

// An axis-aligned box in world space, given by its centre and full size.
struct Bounds {
  Vector3 center;
  Vector3 size;

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& s) : center(c), size(s) {}
  static Bounds FromMinMax(const Vector3& min, const Vector3& max);

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  // Boundaries count as inside.
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // Grows the box so that it holds the point.
  void Encapsulate(const Vector3& point);
};

}  // namespace hs
