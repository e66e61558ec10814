#pragma once

#include "platform/math/Vector3.h"

namespace hs {

// A rotation as a unit quaternion (Hamilton algebra). Angles are in degrees.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  // Composition: (a * b) * v rotates v by b first, then by a.
  Quaternion operator*(Quaternion o) const;
  // Rotates a vector.
  Vector3 operator*(Vector3 v) const;
  // Exact component comparison.
  constexpr bool operator==(const Quaternion&) const = default;

  // Euler(x,y,z) = Qy(y)·Qx(x)·Qz(z): z about Z first, then x about X, then y about Y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation whose +Z looks along forward with +Y as close to up as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  // Shortest rotation taking direction from onto direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Inverse(Quaternion q);
  // t is clamped to [0,1]; both take the shorter way round.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear blend; t is clamped to [0,1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegrees (negative turns away).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // Angle in degrees between two rotations, [0,180].
  static float Angle(Quaternion a, Quaternion b);
  static float Dot(Quaternion a, Quaternion b);

  // Euler angles in degrees (inverse of Euler), each in [0,360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const;
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace hs
