/*
 * Fixes the rotation conventions by turning known vectors and looking where they land, then checks
 * reading Euler angles back and interpolating between rotations. Results are compared as turned
 * vectors or as angles between rotations, not component by component, because q and -q stand for
 * the same rotation.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "tests/platform/math/MathTestSupport.h"

namespace hs {
namespace {

struct RotateCase {
  const char* name;
  Quaternion q;
  Vector3 in, expected;
};

TEST(Quaternion, RotatesByTheDocumentedConventions) {
  // The order row, worked: the x turn takes up to forward, then the y turn takes forward to right.
  // With y first, up would stay put and end at forward instead. The opposite-vectors row has no
  // unique axis, since the cross product is zero, yet must still give a half turn.
  const RotateCase cases[] = {
      {"Euler y turns forward to right", Quaternion::Euler(0, 90, 0), Vector3::forward, {1, 0, 0}},
      {"Euler x tilts forward down", Quaternion::Euler(90, 0, 0), Vector3::forward, {0, -1, 0}},
      {"Euler z turns right to up", Quaternion::Euler(0, 0, 90), Vector3::right, {0, 1, 0}},
      {"Euler order z, x, then y", Quaternion::Euler(90, 90, 0), Vector3::up, {1, 0, 0}},
      {"Euler from a vector", Quaternion::Euler(Vector3{0, 90, 0}), Vector3::forward, {1, 0, 0}},
      {"AngleAxis about up", Quaternion::AngleAxis(90, Vector3::up), Vector3::forward, {1, 0, 0}},
      {"AngleAxis normalises the axis", Quaternion::AngleAxis(90, {0, 5, 0}), Vector3::forward, {1, 0, 0}},
      {"LookRotation right", Quaternion::LookRotation({1, 0, 0}), Vector3::right, {0, 0, -1}},
      {"LookRotation keeps up", Quaternion::LookRotation({3, 0, 3}), Vector3::up, {0, 1, 0}},
      {"LookRotation zero is identity", Quaternion::LookRotation(Vector3::zero), Vector3::right, {1, 0, 0}},
      {"LookRotation along up", Quaternion::LookRotation(Vector3::up), Vector3::forward, {0, 1, 0}},
      {"LookRotation with zero up", Quaternion::LookRotation({1, 0, 0}, Vector3::zero), Vector3::forward, {1, 0, 0}},
      {"FromTo", Quaternion::FromToRotation({0, 0, 2}, {0, 3, 0}), Vector3::forward, {0, 1, 0}},
      {"FromTo opposite", Quaternion::FromToRotation(Vector3::right, Vector3::left), Vector3::right, {-1, 0, 0}},
      {"Inverse", Quaternion::Inverse(Quaternion::Euler(0, 90, 0)), Vector3::right, {0, 0, 1}},
      {"Composition applies the right factor first",
       Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0),
       Vector3::forward,
       {0, -1, 0}},
  };
  for (const RotateCase& c : cases) EXPECT_TRUE(Near(c.q * c.in, c.expected)) << c.name;
}

TEST(Quaternion, LookRotationAimsForward) {
  const Vector3 f = Vector3(2, -1, 5).normalized();
  const Quaternion q = Quaternion::LookRotation(f);
  EXPECT_TRUE(Near(q * Vector3::forward, f));
  // With the default up vector the right axis stays level, whatever the pitch of f.
  EXPECT_NEAR((q * Vector3::right).y, 0, 1e-6f);  // no roll
}

// Signed distance between angles, so 359.9999 and 0 count as equal.
float AngleGap(float a, float b) { return Mathf::Abs(Mathf::DeltaAngle(a, b)); }

// At x = 90 or 270 the y and z turns share one axis, so only their combination can be recovered.
// The reading puts it all into y and leaves z at 0: (270, 0, 10) reads as (270, 10, 0).
TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  const struct {
    Vector3 set, read;
  } cases[] = {
      {{0, -90, 0}, {0, 270, 0}},        {{0, 0, 0}, {0, 0, 0}},     {{10, 20, 30}, {10, 20, 30}},
      {{-10, 370, -30}, {350, 10, 330}}, {{0, 360, 0}, {0, 0, 0}},   {{45, 180, 0}, {45, 180, 0}},
      {{-89, 0, 0}, {271, 0, 0}},        {{90, 30, 0}, {90, 30, 0}}, {{270, 0, 10}, {270, 10, 0}},
  };
  for (const auto& c : cases) {
    const Vector3 read = Quaternion::Euler(c.set).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      // The range is half open: 360 itself must read as 0. A value a hair under 360 is still
      // accepted for an expected 0, because the gap below is taken around the circle.
      EXPECT_GE(read[i], 0) << c.set.ToString();
      EXPECT_LT(read[i], 360) << c.set.ToString();
      EXPECT_LT(AngleGap(read[i], c.read[i]), 1e-3f) << c.set.ToString() << " -> " << read.ToString();
    }
  }
}

TEST(Quaternion, EulerAnglesReproduceTheRotation) {
  // The sweep includes x = -90 and 90, where different angle triples describe one rotation. So it
  // compares the rebuilt rotation with the first, not the angles.
  for (float x = -180; x <= 180; x += 30) {
    for (float y = -360; y <= 360; y += 45) {
      for (float z = -90; z <= 270; z += 60) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 read = q.eulerAngles();
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(read)), 0.01f) << x << "," << y << "," << z;
      }
    }
  }
}

TEST(Quaternion, InterpolationAndAngles) {
  const Quaternion a = Quaternion::identity;
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(b, b), 0, 1e-4f);
  // Half of this angle has a cosine only about 4e-9 below 1, which rounds to 1 in a float. An
  // arccosine of that would report 0 and miss the tolerance.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 0.01f, 0)), 0.01f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
  // The factor is clamped, so 3 lands on b.
  EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Slerp(a, b, 3)), 0, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30, 1e-3f);
  // A step of 200 exceeds the 90 degrees between them and must stop at b.
  EXPECT_NEAR(Quaternion::Angle(b, Quaternion::RotateTowards(a, b, 200)), 0, 1e-3f);
  // Slerp goes the short way even when the quaternions have opposite signs.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // Without flipping the sign, the half-way point would lie 135 degrees from a, on the long way
  // round.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), 45, 1e-3f);
}

}  // namespace
}  // namespace hs
