/*
 * 4x4 matrix algebra for column vectors, with m stored column by column. The inverse and the
 * determinant both start from the 2x2 minors, computed in double and narrowed to float only at the
 * end. The point and direction transforms all go through the Vector4 product and differ in the w
 * they feed in and in what they do with the resulting w.
 */
#include "platform/math/Matrix4x4.h"

namespace hs {

namespace {

// 2x2 minors of the top two and bottom two rows, the basis of the
// Laplace-expansion inverse and determinant.
struct Minors {
  // The s values come from rows 0 and 1, the c values from rows 2 and 3. Indices 0 to 5 stand for
  // the column pairs 01, 02, 03, 12, 13 and 23 in both sets.
  double s0, s1, s2, s3, s4, s5;
  double c0, c1, c2, c3, c4, c5;

  explicit Minors(const Matrix4x4& a) {
    // Widening before the multiplication keeps each product of two floats exact; only the
    // subtraction can round.
    s0 = double(a(0, 0)) * a(1, 1) - double(a(1, 0)) * a(0, 1);
    s1 = double(a(0, 0)) * a(1, 2) - double(a(1, 0)) * a(0, 2);
    s2 = double(a(0, 0)) * a(1, 3) - double(a(1, 0)) * a(0, 3);
    s3 = double(a(0, 1)) * a(1, 2) - double(a(1, 1)) * a(0, 2);
    s4 = double(a(0, 1)) * a(1, 3) - double(a(1, 1)) * a(0, 3);
    s5 = double(a(0, 2)) * a(1, 3) - double(a(1, 2)) * a(0, 3);
    c5 = double(a(2, 2)) * a(3, 3) - double(a(3, 2)) * a(2, 3);
    c4 = double(a(2, 1)) * a(3, 3) - double(a(3, 1)) * a(2, 3);
    c3 = double(a(2, 1)) * a(3, 2) - double(a(3, 1)) * a(2, 2);
    c2 = double(a(2, 0)) * a(3, 3) - double(a(3, 0)) * a(2, 3);
    c1 = double(a(2, 0)) * a(3, 2) - double(a(3, 0)) * a(2, 2);
    c0 = double(a(2, 0)) * a(3, 1) - double(a(3, 0)) * a(2, 1);
  }

  // Each s is paired with the c of the two remaining columns, such as s0 (columns 01) with c5
  // (columns 23).
  double determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

// The right operand acts first: (a * b) * v equals a * (b * v), apart from rounding.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
      r(row, column) = sum;
    }
  }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Normalized so that scale alone sets the lengths of the axes below.
  const Quaternion q = rotation.normalized();
  const Vector3 x = q * Vector3::right * scale.x;
  const Vector3 y = q * Vector3::up * scale.y;
  const Vector3 z = q * Vector3::forward * scale.z;
  // The initializer lists columns, not rows: three scaled, rotated axes and then the position. A
  // point is therefore scaled, rotated and finally moved.
  return Matrix4x4{{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4x4 Matrix4x4::inverse() const {
  const Matrix4x4& a = *this;
  const Minors n(a);
  const double det = n.determinant();
  // Only an exact zero counts as singular; a nearly singular matrix still goes on and can yield
  // very large entries.
  if (det == 0.0) return zero;
  const double k = 1.0 / det;
  auto at = [&a](int row, int column) { return double(a(row, column)); };
  // The adjugate, meaning the transposed cofactors. Its first two columns use the c minors and its
  // last two the s minors; multiplying by k turns it into the inverse.
  const double b[4][4] = {
      {at(1, 1) * n.c5 - at(1, 2) * n.c4 + at(1, 3) * n.c3, -at(0, 1) * n.c5 + at(0, 2) * n.c4 - at(0, 3) * n.c3,
       at(3, 1) * n.s5 - at(3, 2) * n.s4 + at(3, 3) * n.s3, -at(2, 1) * n.s5 + at(2, 2) * n.s4 - at(2, 3) * n.s3},
      {-at(1, 0) * n.c5 + at(1, 2) * n.c2 - at(1, 3) * n.c1, at(0, 0) * n.c5 - at(0, 2) * n.c2 + at(0, 3) * n.c1,
       -at(3, 0) * n.s5 + at(3, 2) * n.s2 - at(3, 3) * n.s1, at(2, 0) * n.s5 - at(2, 2) * n.s2 + at(2, 3) * n.s1},
      {at(1, 0) * n.c4 - at(1, 1) * n.c2 + at(1, 3) * n.c0, -at(0, 0) * n.c4 + at(0, 1) * n.c2 - at(0, 3) * n.c0,
       at(3, 0) * n.s4 - at(3, 1) * n.s2 + at(3, 3) * n.s0, -at(2, 0) * n.s4 + at(2, 1) * n.s2 - at(2, 3) * n.s0},
      {-at(1, 0) * n.c3 + at(1, 1) * n.c1 - at(1, 2) * n.c0, at(0, 0) * n.c3 - at(0, 1) * n.c1 + at(0, 2) * n.c0,
       -at(3, 0) * n.s3 + at(3, 1) * n.s1 - at(3, 2) * n.s0, at(2, 0) * n.s3 - at(2, 1) * n.s1 + at(2, 2) * n.s0},
  };
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) r(row, column) = static_cast<float>(b[row][column] * k);
  }
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) r(column, row) = (*this)(row, column);
  }
  return r;
}

float Matrix4x4::determinant() const { return static_cast<float>(Minors(*this).determinant()); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 h = *this * Vector4{p.x, p.y, p.z, 1.0f};
  // The division by w is needed for projection matrices. With a last row of 0, 0, 0, 1, as TRS
  // builds, w is 1 and the result matches MultiplyPoint3x4.
  return Vector3{h.x, h.y, h.z} / h.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Vector4 h = *this * Vector4{p.x, p.y, p.z, 1.0f};
  return {h.x, h.y, h.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // A w of 0 cancels the translation column, while rotation and scale still apply.
  const Vector4 h = *this * Vector4{v.x, v.y, v.z, 0.0f};
  return {h.x, h.y, h.z};
}

Vector4 Matrix4x4::GetColumn(int column) const {
  // Column 3, the translation in a TRS matrix, starts at m[12]. The index is not checked, so it
  // must be 0 to 3.
  const int i = column * 4;
  return {m[i], m[i + 1], m[i + 2], m[i + 3]};
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
  const int i = column * 4;
  m[i] = v.x;
  m[i + 1] = v.y;
  m[i + 2] = v.z;
  m[i + 3] = v.w;
}

Vector4 Matrix4x4::GetRow(int row) const {
  return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

}  // namespace hs
