/*
 * Computes lengths, blends, projections and angles for the 3D vector. The methods build on each
 * other: AnyPerpendicular goes through normalized, and Lerp and the short-vector cases of Slerp go
 * through LerpUnclamped. Inputs too short to have a direction take an explicit branch before the
 * division they would spoil. Only SmoothDamp carries anything from one call to the next, in the
 * velocity its caller holds.
 */
#include "platform/math/Vector3.h"

#include <cmath>
#include <cstdio>

#include "platform/math/Mathf.h"

namespace hs {

namespace {

constexpr float kMinNormalizeLength = 1e-5f;

// Shortest printed form with up to 6 significant digits; -0 prints as 0.
std::string FormatComponent(float f) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(f + 0.0f));
  return buffer;
}

// Some unit vector perpendicular to the unit vector d.
Vector3 AnyPerpendicular(Vector3 d) {
  // The helper must not be nearly parallel to d, or the cross product would vanish; d = (1,0,0)
  // takes up and yields (0,0,1).
  const Vector3 helper = std::fabs(d.x) < 0.9f ? Vector3::right : Vector3::up;
  return Vector3::Cross(d, helper).normalized();
}

}  // namespace

float& Vector3::operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

float Vector3::operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  if (length <= kMinNormalizeLength) return zero;
  return *this / length;
}

void Vector3::Normalize() { *this = normalized(); }

std::string Vector3::ToString() const {
  return FormatComponent(x) + "," + FormatComponent(y) + "," + FormatComponent(z);
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float distance = delta.magnitude();
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDistanceDelta;
}

// From (2,0,0) to (0,4,0) at t = 0.5 the direction turns 45 of the 90 degrees and the length is 3,
// giving about (2.12,2.12,0).
Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  if (lengthA <= kMinNormalizeLength || lengthB <= kMinNormalizeLength) return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / lengthA;
  const Vector3 dirB = b / lengthB;
  const float cosAngle = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  if (angle < 1e-5f) return LerpUnclamped(a, b, t);
  // Unit vector in the plane of a and b, perpendicular to a, on b's side.
  Vector3 toward = (dirB - dirA * cosAngle).normalized();
  // Opposite directions leave nothing after the subtraction and define no plane, so any
  // perpendicular serves as the way round.
  if (toward == zero) toward = AnyPerpendicular(dirA);
  const float turned = angle * t;
  const Vector3 dir = dirA * std::cos(turned) + toward * std::sin(turned);
  return dir * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < 1e-15f) return zero;
  // Dividing by the squared length means onNormal need not be a unit vector: (3,4,0) onto (2,0,0)
  // is 6 / 4 = 1.5 times it, (3,0,0).
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  const float cosAngle = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosAngle) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  // An infinite maxLength squares to infinity, so a finite v comes back unchanged; SmoothDamp
  // relies on this to run without a speed limit.
  if (sqrLength <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

// The scalar spring per component; the speed limit bounds the length of the
// remaining change and the overshoot guard looks at the vector as a whole.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 movedTarget = current - change;
  // Needs the incoming velocity, so it must be computed before the next line overwrites it.
  const Vector3 k = (velocity + change * omega) * deltaTime;
  velocity = (velocity - k * omega) * e;
  Vector3 output = movedTarget + (change + k) * e;
  // Positive when output lies beyond the target as seen from current. The test uses the real
  // target, not movedTarget, which the speed limit may have placed closer.
  if (Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

}  // namespace hs
