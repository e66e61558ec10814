/*
 * Samples colours, keyframed curves and gradients at their keys, between them and beyond both
 * ends, where the end values must hold. Each test builds its own objects, so the tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Gradient.h"

namespace hs {
namespace {

TEST(Color, NamedColoursAndText) {
  EXPECT_EQ(Color::yellow, Color(1, 0.92f, 0.016f, 1));
  EXPECT_EQ(Color::clear, Color(0, 0, 0, 0));
  EXPECT_EQ(Color::white.ToString(), "1,1,1,1");
  EXPECT_EQ(Color::yellow.ToString(), "1,0.92,0.016,1");
  // Components are stored as given, not clamped (alpha 255 stays 255).
  EXPECT_EQ(Color(1, 1, 1, 255).a, 255);
  // The factor is clamped, so 2 acts as 1 and gives the end colour exactly.
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
  // Scaling covers alpha too: opaque red becomes half red at half alpha.
  EXPECT_EQ(Color::red * 0.5f, Color(0.5f, 0, 0, 0.5f));
}

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsOutside) {
  const AnimationCurve curves[] = {
      AnimationCurve({{0, 1, 0, 2}, {1, 3, -1, 0.5f}, {2.5f, -1, 4, 0}}),
      AnimationCurve::Linear(0, 0, 2, 4),
      AnimationCurve::EaseInOut(1, 10, 3, 20),
      AnimationCurve::Constant(0, 5, 7),
  };
  for (const AnimationCurve& curve : curves) {
    for (const auto& key : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
    EXPECT_EQ(curve.Evaluate(curve.keys().front().time - 10), curve.keys().front().value);
    EXPECT_EQ(curve.Evaluate(curve.keys().back().time + 10), curve.keys().back().value);
  }
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
  // Time 2 is half way from 1 to 3, where a symmetric ease crosses the mean of 10 and 20.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(1, 10, 3, 20).Evaluate(2), 15);
  // The ease starts flat, so early on it lies below the straight line, which would give 0.1 here.
  EXPECT_LT(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.1f), 0.1f);
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve;
  curve.AddKey(2, 20);
  curve.AddKey(0, 0);
  // The result is the index at which the key landed: time 1 sorts between 0 and 2, hence 1.
  EXPECT_EQ(curve.AddKey(1, 5), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
  EXPECT_EQ(curve.length(), 3);
}

TEST(Gradient, BlendsKeysAndHoldsTheEnds) {
  Gradient g;
  EXPECT_EQ(g.Evaluate(0.3f), Color::white);
  // Both lists are out of time order, and each entry is a value followed by its time. Alpha is 1
  // up to time 0.2 and 0 from 0.8, so time 0.5 lies half way and gives 0.5.
  g.SetKeys({{Color::blue, 1}, {Color::red, 0}}, {{1, 0.2f}, {0, 0.8f}});
  EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
  EXPECT_EQ(g.Evaluate(0), Color(1, 0, 0, 1));
  EXPECT_EQ(g.Evaluate(1), Color(0, 0, 1, 0));
  EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
  const Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
}

}  // namespace
}  // namespace hs
