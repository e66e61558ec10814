#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace hs {

namespace {

// Half-angle rotation about one unit axis, angle in degrees.
Quaternion AxisRotation(float degrees, Vector3 unitAxis) {
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
}

Vector3 AnyPerpendicular(Vector3 d) {
  const Vector3 helper = std::fabs(d.x) < 0.9f ? Vector3::right : Vector3::up;
  return Vector3::Cross(d, helper).normalized();
}

// Rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
  const float trace = c0.x + c1.y + c2.z;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return Quaternion{(c1.z - c2.y) / s, (c2.x - c0.z) / s, (c0.y - c1.x) / s, 0.25f * s}.normalized();
  }
  if (c0.x > c1.y && c0.x > c2.z) {
    const float s = std::sqrt(1.0f + c0.x - c1.y - c2.z) * 2.0f;
    return Quaternion{0.25f * s, (c1.x + c0.y) / s, (c2.x + c0.z) / s, (c1.z - c2.y) / s}.normalized();
  }
  if (c1.y > c2.z) {
    const float s = std::sqrt(1.0f + c1.y - c0.x - c2.z) * 2.0f;
    return Quaternion{(c1.x + c0.y) / s, 0.25f * s, (c2.y + c1.z) / s, (c2.x - c0.z) / s}.normalized();
  }
  const float s = std::sqrt(1.0f + c2.z - c0.x - c1.y) * 2.0f;
  return Quaternion{(c2.x + c0.z) / s, (c2.y + c1.z) / s, 0.25f * s, (c0.y - c1.x) / s}.normalized();
}

// Degrees wrapped into [0,360); a value that rounds up to 360 in float reads as 0.
float WrapDegrees(double radians) {
  double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const auto result = static_cast<float>(degrees);
  return result >= 360.0f ? 0.0f : result + 0.0f;
}

}  // namespace

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 axis{x, y, z};
  const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
  return v + t * w + Vector3::Cross(axis, t);
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AxisRotation(y, Vector3::up) * AxisRotation(x, Vector3::right) * AxisRotation(z, Vector3::forward);
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.normalized();
  if (unit == Vector3::zero) return identity;
  return AxisRotation(degrees, unit);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = forward.normalized();
  if (z == Vector3::zero) return identity;
  const Vector3 x = Vector3::Cross(up, z).normalized();
  if (x == Vector3::zero) return FromToRotation(Vector3::forward, z);
  return FromBasis(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity;
  if (d <= -1.0f + 1e-6f) return AxisRotation(180.0f, AnyPerpendicular(a));
  // The quaternion (a×b, 1 + a·b) normalised is the rotation by the angle between them.
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (n <= 0.0f) return identity;
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosAngle = Dot(a, b);
  if (cosAngle < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosAngle = -cosAngle;
  }
  float wa = 1.0f - t;
  float wb = t;
  // Nearly equal rotations: the linear blend is exact enough and avoids 0/0.
  if (cosAngle < 0.9999f) {
    const float angle = std::acos(Mathf::Min(cosAngle, 1.0f));
    const float s = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  const float s = 1.0f - t;
  return Quaternion{a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t}.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

// From the relative rotation's vector part and scalar: exact for small angles,
// where acos of the dot product would lose them.
float Quaternion::Angle(Quaternion a, Quaternion b) {
  const Quaternion r = Inverse(a.normalized()) * b.normalized();
  const double vector = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
  const double angle = 2.0 * std::atan2(vector, std::fabs(double(r.w)));
  return static_cast<float>(angle * (180.0 / 3.14159265358979323846));
}

float Quaternion::Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Reads the angles back from the rotation matrix of Ry·Rx·Rz:
// m12 = -sin x, (m02, m22) ∝ (sin y, cos y), (m10, m11) ∝ (sin z, cos z).
Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  const double m00 = 1 - 2 * (qy * qy + qz * qz);
  const double m02 = 2 * (qx * qz + qw * qy);
  const double m10 = 2 * (qx * qy + qw * qz);
  const double m11 = 1 - 2 * (qx * qx + qz * qz);
  const double m12 = 2 * (qy * qz - qw * qx);
  const double m20 = 2 * (qx * qz - qw * qy);
  const double m22 = 1 - 2 * (qx * qx + qy * qy);
  const double cosX = std::sqrt(m10 * m10 + m11 * m11);
  const double ax = std::atan2(-m12, cosX);
  // Looking straight up or down only y ± z is defined: put it all in y. The
  // threshold balances float noise in the matrix against the dropped tilt.
  if (cosX < 3e-4) return {WrapDegrees(ax), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
  return {WrapDegrees(ax), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::normalized() const {
  const float n = std::sqrt(Dot(*this, *this));
  if (n < 1e-12f) return identity;
  return {x / n, y / n, z / n, w / n};
}

}  // namespace hs
