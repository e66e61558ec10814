/*
 * Checks vector arithmetic, its text form, movement, interpolation, angles and projections, and
 * the damped spring, with a few checks for the two-component vector. The spring test ties the
 * vector version to the scalar one, so a change to either formula alone shows up here. Much of the
 * rest covers degenerate input such as zero, parallel or opposite vectors, where a plain formula
 * would divide by zero.
 */
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "tests/platform/math/MathTestSupport.h"

namespace hs {
namespace {

TEST(Vector3, FrameIsLeftHanded) {
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(-Vector3::forward, Vector3::back);
  // Worked by component: 2·6 - 3·5 = -3, 3·4 - 1·6 = 6, 1·5 - 2·4 = -3.
  EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
}

TEST(Vector3, ToStringUsesSixSignificantDigits) {
  EXPECT_EQ(Vector3(1, 0, -2.5f).ToString(), "1,0,-2.5");
  // Negative zero must print without its sign.
  EXPECT_EQ(Vector3(-0.0f, 1.0f / 3, 1234567).ToString(), "0,0.333333,1.23457e+06");
}

TEST(Vector3, MoveTowards) {
  const struct {
    Vector3 from, to;
    float d;
    Vector3 expected;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 10}, 3, {0, 0, 3}}, {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},     // exactly in reach
      {{0, 0, 0}, {3, 4, 0}, 99, {3, 4, 0}},                                           // never past the target
      {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},  {{0, 0, 0}, {0, 0, 10}, -2, {0, 0, -2}},  // negative moves away
  };
  // Equal points risk a 0 / 0 in the direction. Near would catch that, since a NaN distance fails
  // its comparison.
  for (const auto& c : cases) EXPECT_TRUE(Near(Vector3::MoveTowards(c.from, c.to, c.d), c.expected));
}

TEST(Vector3, SlerpInterpolatesAngleAndLength) {
  // First row: the lengths 1 and 2 blend to 1.5 while the direction turns 45 degrees. A straight
  // Lerp would give (0.5, 0, 1), whose length is only about 1.12.
  const struct {
    Vector3 a, b;
    float t;
    Vector3 expected;
  } cases[] = {
      {{1, 0, 0}, {0, 0, 2}, 0.5f, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f},
      {{1, 0, 0}, {0, 0, 2}, 2, {0, 0, 2}},  // t clamped
      {{1, 0, 0}, {0, 0, 2}, -1, {1, 0, 0}},
      {{0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},  // parallel
      {{0, 0, 0}, {0, 2, 0}, 0.5f, {0, 1, 0}},  // from zero
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected));
  // Opposite directions still turn through a perpendicular at half way.
  const Vector3 half = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  // Only the length and x are checked, because any perpendicular will do. A straight blend would
  // pass through zero here.
  EXPECT_NEAR(half.magnitude(), 1, 1e-5f);
  EXPECT_NEAR(half.x, 0, 1e-5f);
}

TEST(Vector3, AnglesAndProjections) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90);
  // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0);
  // Turning +Z to +X is positive about +Y (left-handed frame).
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90);
  // The axis has length 5, so its squared length must be divided out: 3·5 / 25 · 5 = 3. This part
  // and the one on the plane add up to the input.
  EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, {0, 5, 0}), {2, 0, 4}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
  // A vector this short gives zero rather than a direction made of rounding noise.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), Vector3(10, 0, 0));
}

TEST(Vector3, SmoothDampMatchesTheScalarSpringAndStops) {
  // Along one axis the vector spring is the scalar one.
  Vector3 v;
  // Each spring keeps its own velocity, so both must start from rest to be comparable.
  float scalarV = 0;
  const Vector3 out = Vector3::SmoothDamp({0, 0, 0}, {0, 0, 10}, v, 1, Mathf::Infinity, 0.1f);
  EXPECT_TRUE(Near(out, {0, 0, Mathf::SmoothDamp(0, 10, scalarV, 1, Mathf::Infinity, 0.1f)}));
  EXPECT_NEAR(v.z, scalarV, 1e-5f);
  // A step that would overshoot lands on the target with zero velocity.
  v = {100, 100, 0};
  EXPECT_EQ(Vector3::SmoothDamp({0, 0, 0}, {1, 1, 0}, v, 0.1f, Mathf::Infinity, 1), Vector3(1, 1, 0));
  EXPECT_EQ(v, Vector3::zero);
}

TEST(Vector2, Basics) {
  EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5);
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4), Vector2(0, 4));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 0.5f), Vector2::one);
}

}  // namespace
}  // namespace hs
