#include "app/autoplay/BikePilot.h"

#include <gtest/gtest.h>

namespace autoplay {
namespace {

using hs::Vector3;

TEST(BikePilotTest, TurnAnglesArePositiveToTheRightAndWrapRound) {
  struct Case {
    Vector3 from, to;
    float degrees;
  } cases[] = {
      {{0, 0, 1}, {1, 0, 0}, 90},     // north to east: a right turn
      {{0, 0, 1}, {-1, 0, 0}, -90},   // north to west
      {{-1, 0, 0}, {0, 0, -1}, -90},  // west to south: left
      {{0, 0, -1}, {-1, 0, 0}, 90},   // across the ±180 seam
      {{1, 0, 0}, {1, 0, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(BikePilot::TurnAngle(c.from, c.to), c.degrees, 0.01) << c.degrees;
}

BikePilot::Sight Riding(Vector3 position, Vector3 forward, float speed, float stopIn = -1) {
  BikePilot::Sight s;
  s.position = position;
  s.forward = forward;
  s.speed = speed;
  s.stopIn = stopIn;
  return s;
}

TEST(BikePilotTest, SteersTowardsTheLineAndHoldsCruisingSpeedOnAStraight) {
  BikePilot pilot;
  pilot.Follow({{0, 0, 200}}, {0, 0, 0});
  // Two metres left of the line, facing along it: steer right, throttle on.
  const auto c = pilot.Step(Riding({-2, 0, 10}, {0, 0, 1}, 5));
  EXPECT_GT(c.steer, 0.1f);
  EXPECT_GT(c.throttle, 0.5f);
  EXPECT_NEAR(pilot.offLine({-2, 0, 10}), 2, 0.01);
}

TEST(BikePilotTest, PullsBackForAStopAheadAndHoldsStillWithoutReversing) {
  BikePilot pilot;
  pilot.Follow({{0, 0, 200}}, {0, 0, 0});
  EXPECT_EQ(pilot.Step(Riding({0, 0, 10}, {0, 0, 1}, 15, 8)).throttle, -1.f);
  // Standing at the stop: a neutral throttle, which keeps the brakes on.
  EXPECT_EQ(pilot.Step(Riding({0, 0, 10}, {0, 0, 1}, 0.2f, 0.5f)).throttle, 0.f);
  // Far from the stop it rides on.
  EXPECT_GT(pilot.Step(Riding({0, 0, 10}, {0, 0, 1}, 5, 150)).throttle, 0.f);
}

TEST(BikePilotTest, SlowsForASquareTurnAndMovesOnPastEachPoint) {
  BikePilot pilot;
  pilot.Follow({{0, 0, 100}, {100, 0, 100}}, {0, 0, 0});
  // At cruising speed 10 m before the corner: brake.
  EXPECT_LT(pilot.Step(Riding({0, 0, 90}, {0, 0, 1}, BikePilot::kCruise)).throttle, 0.f);
  // Through the corner, the remaining distance is the second stretch's.
  pilot.Step(Riding({1, 0, 101}, {1, 0, 0}, 6));
  EXPECT_NEAR(pilot.remaining({1, 0, 101}), 99, 0.5);
}

}  // namespace
}  // namespace autoplay
