/*
 * Checks that matrices built from translation, rotation and scale transform points and directions
 * in the right order, and that inverses and the divide by w behave.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/platform/math/MathTestSupport.h"

namespace hs {
namespace {

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // The point is scaled to (0, 0, 2), turned to (2, 0, 0), then moved to (12, 0, 0). A direction
  // skips the move.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 1}), {12, 0, 0}));
  EXPECT_TRUE(Near(m.MultiplyPoint({0, 0, 1}), {12, 0, 0}));
  EXPECT_TRUE(Near(m.MultiplyVector({0, 0, 1}), {2, 0, 0}));
  EXPECT_EQ(m.GetColumn(3), Vector4(10, 0, 0, 1));
  EXPECT_EQ(m(0, 3), 10);
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
  const Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 60, 10), {1, 2, 0.5f});
  const Vector3 p{4, 5, 6};
  EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
  const Matrix4x4 product = m * m.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4x4::identity.m[i], 1e-5f) << i;
  // A singular matrix yields zero instead of dividing by its determinant.
  EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
  Matrix4x4 m = Matrix4x4::identity;
  // This makes w equal 2, which only MultiplyPoint divides by.
  m.SetColumn(3, {0, 0, 0, 2});
  EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 6}), {1, 2, 3}));
  EXPECT_TRUE(Near(m.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6}));
  EXPECT_FLOAT_EQ(m.determinant(), 2);
}

}  // namespace
}  // namespace hs
