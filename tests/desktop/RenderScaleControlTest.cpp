#include "app/desktop/RenderScaleControl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hs {
namespace {

// A frame that costs `fixed` milliseconds plus `perPixels` at full size, scaled by the pixels drawn.
double FrameAt(float scale, double fixed, double perPixels) { return fixed + perPixels * scale * scale; }

// Runs `frames` frames of that cost model; returns how many times the scale changed.
int Play(RenderScaleControl& control, int frames, double fixed, double perPixels) {
  int changes = 0;
  for (int i = 0; i < frames; ++i) {
    const float before = control.scale();
    control.Add(FrameAt(before, fixed, perPixels));
    if (std::fabs(control.scale() - before) > 1e-4f) ++changes;
  }
  return changes;
}

constexpr double kBudget = 1000.0 / 60;

TEST(RenderScaleControl, SettlesWithinTheBudgetInAFewSecondsAndStays) {
  struct Case {
    double fixed, perPixels;
  };
  for (const Case c : {Case{8, 30}, Case{4, 40}, Case{10, 12}}) {
    RenderScaleControl control;
    Play(control, 4 * 60, c.fixed, c.perPixels);
    const float settled = control.scale();
    EXPECT_LE(FrameAt(settled, c.fixed, c.perPixels), kBudget) << c.fixed << " + " << c.perPixels;
    EXPECT_GE(settled, 0.5f);
    // No pumping: a minute more at the same load leaves at most one step's try and its return.
    EXPECT_LE(Play(control, 60 * 60, c.fixed, c.perPixels), 6) << c.fixed << " + " << c.perPixels;
    EXPECT_LE(FrameAt(control.scale(), c.fixed, c.perPixels), kBudget);
  }
}

TEST(RenderScaleControl, KeepsFullSizeWhenFramesFitAndIgnoresHitches) {
  RenderScaleControl control;
  for (int i = 0; i < 600; ++i) control.Add(i % 97 == 0 ? 400 : 9);
  EXPECT_FLOAT_EQ(control.scale(), 1.f);
  // A few slow frames in a window are not enough to shrink the view.
  for (int i = 0; i < 300; ++i) control.Add(i % 10 == 0 ? 30 : 9);
  EXPECT_FLOAT_EQ(control.scale(), 1.f);
}

TEST(RenderScaleControl, StopsAtItsFloorAndClimbsBackWhenTheLoadGoes) {
  RenderScaleControl control;
  Play(control, 600, 25, 20);
  EXPECT_FLOAT_EQ(control.scale(), 0.5f);
  Play(control, 60 * 60, 3, 10);
  EXPECT_FLOAT_EQ(control.scale(), 1.f);
  control.Restart();
  EXPECT_FLOAT_EQ(control.scale(), 1.f);
}

}  // namespace
}  // namespace hs
