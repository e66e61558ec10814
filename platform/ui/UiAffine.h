#pragma once
#include <cmath>

#include "platform/math/Vector2.h"

namespace hs {

// A 2D affine map of screen points (pixels, y up): p' = [a c; b d] p + (tx, ty). The
// interface uses it for the local rotation and scale of its elements, which turn and scale an
// element and everything under it about the element's pivot.
struct UiAffine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static UiAffine Identity() { return {}; }
  // Rotation by `degrees` (counter-clockwise on screen) and scale, both about `pivot`.
  static UiAffine About(Vector2 pivot, float degrees, Vector2 scale) {
    const float r = degrees * 3.14159265358979f / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    UiAffine m{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, 0, 0};
    const Vector2 moved = m.Apply(pivot);
    m.tx = pivot.x - moved.x;
    m.ty = pivot.y - moved.y;
    return m;
  }

  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This map after `inner`: (*this)(inner(p)).
  UiAffine operator*(const UiAffine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // The map back; a collapsed map (zero scale) has none and gives false.
  bool Invert(UiAffine& out) const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
  }
};

}  // namespace hs
