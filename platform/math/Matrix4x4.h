#pragma once

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace hs {

// A 4x4 float matrix stored column-major (m[column * 4 + row]), ready for GL upload.
struct Matrix4x4 {
  std::array<float, 16> m{};

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  float& operator()(int row, int column) { return m[column * 4 + row]; }
  float operator()(int row, int column) const { return m[column * 4 + row]; }
  const float* data() const { return m.data(); }
  bool operator==(const Matrix4x4&) const = default;

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;

  // Translation · rotation · scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  // General inverse; a singular matrix gives the zero matrix.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  // Full projective transform of a point, with the divide by w.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform of a point (the bottom row is ignored).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Transform of a direction: no translation.
  Vector3 MultiplyVector(Vector3 v) const;

  Vector4 GetColumn(int column) const;
  void SetColumn(int column, Vector4 v);
  Vector4 GetRow(int row) const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace hs
