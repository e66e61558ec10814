/*
 * Pins the scalar helpers to exact numbers: rounding, clamping, interpolation, angle wrapping,
 * damped springs and noise. Most checks are single calls with a known result, while the spring and
 * noise tests also step through many samples to catch overshoot or jumps. The spring keeps its
 * state in the velocity the caller passes by reference, so each fresh run must reset that variable
 * first.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hs {
namespace {

// Adding a half and flooring would fail here: it turns 10.5 into 11 and 2.5 into 3.
TEST(Mathf, RoundsHalvesToEven) {
  const struct {
    float in;
    int out;
  } cases[] = {{10.5f, 10}, {11.5f, 12}, {-10.5f, -10}, {2.5f, 2},  {-2.5f, -2},
               {0.5f, 0},   {1.5f, 2},   {2.6f, 3},     {-2.6f, -3}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
  }
  // Floor goes towards minus infinity, whereas a cast to int would cut -1.5 to -1.
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

// Each row: f(a, b, c) = expected, for the three-argument scalar helpers.
struct Ternary {
  const char* name;
  // The pointer type also picks the float version should a helper's name be overloaded.
  float (*f)(float, float, float);
  float a, b, c, expected;
};

TEST(Mathf, ScalarHelpersMatchTheDocumentedRules) {
  // Angle rows, worked: from 1 to 190 the short way is -171, so LerpAngle ends at 1 - 171 = -170
  // rather than 190. From 0 to 719 the gap is only -1, within the step of 5, so the target comes
  // back as 719, not 359. From 10 to 350 the gap is -20, and a step of 5 gives 5.
  const Ternary cases[] = {
      {"Clamp below", Mathf::Clamp, -1, 0, 1, 0},
      {"Clamp above", Mathf::Clamp, 2, 0, 1, 1},
      {"Clamp inside", Mathf::Clamp, 0.3f, 0, 1, 0.3f},
      // Inverted bounds: the lower test wins.
      {"Clamp inverted", Mathf::Clamp, 0.5f, 1, 0, 1},
      {"Lerp clamps t", Mathf::Lerp, 0, 10, 1.5f, 10},
      {"Lerp clamps negative t", Mathf::Lerp, 0, 10, -1, 0},
      {"LerpUnclamped", Mathf::LerpUnclamped, 0, 10, 1.5f, 15},
      {"InverseLerp", Mathf::InverseLerp, 10, 20, 15, 0.5f},
      {"InverseLerp equal ends", Mathf::InverseLerp, 3, 3, 5, 0},
      {"LerpAngle is not wrapped", Mathf::LerpAngle, 1, 190, 1, -170},
      {"LerpAngle halfway across 0", Mathf::LerpAngle, 350, 10, 0.5f, 360},
      {"MoveTowards reaches", Mathf::MoveTowards, 0, 0.5f, 1, 0.5f},
      {"MoveTowards steps", Mathf::MoveTowards, 0, 5, 1, 1},
      {"MoveTowards down", Mathf::MoveTowards, 0, -5, 1, -1},
      {"MoveTowards negative delta moves away", Mathf::MoveTowards, 0, 5, -1, -1},
      {"MoveTowardsAngle returns the argument unwrapped", Mathf::MoveTowardsAngle, 0, 719, 5, 719},
      {"MoveTowardsAngle steps the short way", Mathf::MoveTowardsAngle, 10, 350, 5, 5},
  };
  for (const Ternary& c : cases) EXPECT_FLOAT_EQ(c.f(c.a, c.b, c.c), c.expected) << c.name;
}

TEST(Mathf, AnglesAndWrapping) {
  // Zero counts as positive, and so does negative zero.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080, 90), 90);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  // A half turn is reported as +180 from either side, so the result never comes out as -180 here.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -180), 180);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
  // The value climbs from 0 to 2 and falls back with a period of 4, so 3 and 5 both read 1, one on
  // the way down and one on the way up.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampFollowsTheSpringFormula) {
  // One step of 0.1 s from rest, worked by hand from the spring equations.
  float v = 0;
  // With omega = 2 / 1 and omega·dt = 0.2, the decay is 1 / 1.22108 = 0.81895. The position is
  // then 10 - 12 · 0.81895 = 0.17263 and the velocity 4 · 0.81895 = 3.27579.
  EXPECT_NEAR(Mathf::SmoothDamp(0, 10, v, 1, Mathf::Infinity, 0.1f), 0.172634f, 1e-5f);
  EXPECT_NEAR(v, 3.275789f, 1e-5f);
  // A speed limit of 5 caps the pending change at maxSpeed·smoothTime = 5.
  v = 0;
  // The pending change drops from 10 to 5, so position and velocity both come out at half the
  // values above.
  EXPECT_NEAR(Mathf::SmoothDamp(0, 10, v, 1, 5, 0.1f), 0.086317f, 1e-5f);
  EXPECT_NEAR(v, 1.637894f, 1e-5f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
  // Both signs are run because overshooting means passing the target in the direction of travel.
  for (float target : {10.0f, -10.0f}) {
    float x = 0, v = 0;
    for (int i = 0; i < 200; ++i) {
      x = Mathf::SmoothDamp(x, target, v, 0.3f, Mathf::Infinity, 0.05f);
      ASSERT_LE(std::fabs(x), std::fabs(target)) << "step " << i;
    }
    EXPECT_NEAR(x, target, 1e-3f);
  }
  // A huge step would overshoot; the guard stops on the target with zero velocity.
  float v = 100;
  EXPECT_EQ(Mathf::SmoothDamp(0, 1, v, 0.1f, Mathf::Infinity, 1), 1);
  EXPECT_EQ(v, 0);
}

// With deltaTime = 0 nothing moves, but on the target the guard divides 0 by 0:
// the velocity becomes NaN, which is why callers skip the call at time scale 0.
TEST(Mathf, SmoothDampWithZeroDeltaTime) {
  float v = 2;
  EXPECT_EQ(Mathf::SmoothDamp(3, 8, v, 1, Mathf::Infinity, 0), 3);
  EXPECT_EQ(v, 2);
  v = 0;
  EXPECT_EQ(Mathf::SmoothDamp(5, 5, v, 1, Mathf::Infinity, 0), 5);
  EXPECT_TRUE(std::isnan(v));
}

TEST(Mathf, SmoothDampAngleTakesTheShortWay) {
  float v = 0;
  // The target is treated as 370, so the angle rises past 350 unwrapped instead of falling through
  // 180.
  const float next = Mathf::SmoothDampAngle(350, 10, v, 0.5f, Mathf::Infinity, 0.1f);
  EXPECT_GT(next, 350);
  EXPECT_LT(next, 370);
  EXPECT_GT(v, 0);
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
  // The bounds start swapped so that the first sample replaces both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 4000; ++i) {
    const float x = i * 0.173f - 100, y = i * 0.071f - 50;
    const float n = Mathf::PerlinNoise(x, y);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 1);
    ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
    // At most 0.01 of change over a step of 0.001 would expose a jump at a cell border.
    ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
    lo = std::fmin(lo, n);
    hi = std::fmax(hi, n);
  }
  // A constant would pass every check in the loop, so the samples must also spread widely.
  EXPECT_LT(lo, 0.3f);
  EXPECT_GT(hi, 0.7f);
}

}  // namespace
}  // namespace hs
