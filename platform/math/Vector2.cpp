/*
 * Lengths, unit vectors and steps for the 2D vector, with guards where a length near zero would
 * spoil a division.
 */
#include "platform/math/Vector2.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace hs {

namespace {
constexpr float kMinNormalizeLength = 1e-5f;
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  const float length = magnitude();
  if (length <= kMinNormalizeLength) return zero;
  return *this / length;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 delta = target - current;
  const float distance = delta.magnitude();
  // The zero test matters for a negative step, which would otherwise reach 0 / 0. From (0,0) to
  // (3,4), a step of 2 gives (1.2,1.6).
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

}  // namespace hs
