#pragma once

#include <string>

namespace hs {

// A 3D vector of floats in the left-handed frame: +X right, +Y up, +Z forward.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static const Vector3 zero, one, forward, back, up, down, right, left;

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  // Exact component comparison; use Distance or Mathf::Approximately for tolerance.
  constexpr bool operator==(const Vector3&) const = default;

  // Component by index: 0 = x, 1 = y, 2 = z.
  float& operator[](int i);
  float operator[](int i) const;

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Unit vector, or zero when the vector is too short to have a direction.
  Vector3 normalized() const;
  void Normalize();
  // "x,y,z" with up to 6 significant digits each, e.g. "1,0,-2.5".
  std::string ToString() const;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Standard component formula; in this frame Cross(up, forward) = right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  // t is clamped to [0,1].
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Direction interpolated by angle, magnitude linearly; t is clamped to [0,1].
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Unsigned angle in degrees, [0,180].
  static float Angle(Vector3 from, Vector3 to);
  // Angle in degrees, negative when from→to turns clockwise seen along axis.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  // Critically damped spring towards target (see Mathf::SmoothDamp). Pass
  // Mathf::Infinity as maxSpeed for no limit.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};

}  // namespace hs
