/*
 * Plans rides over the built-in city and checks that they reach the goal, stay on streets, respect
 * one-way directions and list their stop lines in order. ExpectOnStreets does the shared work: it
 * walks a finished plan from its start, point by point, and asks a planner which street each
 * stretch lies on. Its planner is built with the same 1.5 as those in the tests, so plan and check
 * work from equal settings.
 */
#include "app/autoplay/RoadPlanner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scenes/city/BuiltInCity.h"
#include "scenes/city/CityLayout.h"

namespace autoplay {
namespace {

using hs::Vector3;
using scenes::CityLayout;

const CityLayout& City() { return scenes::BuiltInCity::Layout(); }

// Every stretch between two lane points runs along one street, in its lawful direction unless
// the plan may break the law.
void ExpectOnStreets(const RoadPlanner::Plan& plan, Vector3 from, bool lawful) {
  const RoadPlanner planner(City(), 1.5f);
  Vector3 a = from;
  // Stops before the last point, because the final stretch leads from the lane to the goal, which
  // may lie beside the street.
  for (size_t i = 0; i + 1 < plan.points.size(); ++i) {
    const Vector3 b = plan.points[i];
    const Vector3 step = b - a;
    // Streets run along x or z, so the larger part of a step is the way ridden and the smaller one
    // the sideways drift. A step of (100, 0, 1.5) runs along x with 1.5 across, which is within
    // the limit of 4.
    const bool alongX = std::fabs(step.x) > std::fabs(step.z);
    const float across = alongX ? std::fabs(step.z) : std::fabs(step.x);
    EXPECT_LT(across, 4.f) << "stretch " << i << " cuts across a block";
    const Vector3 middle = (a + b) * 0.5f;
    const int street = planner.StreetAt(middle, step.normalized());
    // Stops the walk here, as a negative street can't be used as an index below. It leaves just
    // this helper; the calling test goes on.
    ASSERT_GE(street, 0) << "stretch " << i << " leaves the streets";
    // Stretches of 20 or less are exempt from the direction check. For longer ones, a dot product
    // above 0.9 allows about 25 degrees off the street's direction.
    if (lawful && step.magnitude() > 20) {
      EXPECT_GT(Vector3::Dot(step.normalized(), City().streets[street].direction), 0.9f)
          << "stretch " << i << " rides " << City().streets[street].name << " the wrong way";
    }
    a = b;
  }
}

TEST(RoadPlannerTest, EveryRouteOfTheCityIsReachableLawfullyFromTheBikeAndBetweenRoutes) {
  const RoadPlanner planner(City(), 1.5f);
  const Vector3 bike = City().bike.position;
  const Vector3 east(1, 0, 0);
  for (const auto& route : City().routes) {
    SCOPED_TRACE(route.name);
    const auto toPickup = planner.PlanRide(bike, east, route.pickup, false);
    ASSERT_TRUE(toPickup.found);
    EXPECT_EQ(toPickup.points.back(), route.pickup);
    ExpectOnStreets(toPickup, bike, true);
    // The point before the pickup gives the heading on arrival, so the second ride starts facing
    // the way the first one ended. This needs a plan of at least two points.
    const Vector3 last = toPickup.points[toPickup.points.size() - 2];
    const auto toEnd = planner.PlanRide(route.pickup, (route.pickup - last).normalized(), route.end, false);
    ASSERT_TRUE(toEnd.found);
    ExpectOnStreets(toEnd, route.pickup, true);
    // A plan is never shorter than the straight line.
    EXPECT_GE(toEnd.length + 1, std::hypot(route.end.x - route.pickup.x, route.end.z - route.pickup.z));
  }
}

TEST(RoadPlannerTest, LawlessRidesStraightUpAOneWayStreetTheLawfulPlanGoesRoundTheBlock) {
  const RoadPlanner planner(City(), 1.5f);
  // Market Street runs west; riding east along it to a point ahead.
  const Vector3 from(-200, 0, -160), goal(-40, 0, -160), east(1, 0, 0);
  const auto lawless = planner.PlanRide(from, east, goal, true);
  ASSERT_TRUE(lawless.found);
  EXPECT_EQ(lawless.points.back(), goal);
  // From x -200 to x -40 is 160, so the lawless plan has no detour. The lawful one has to be
  // longer than 260.
  EXPECT_NEAR(lawless.length, 160, 0.1);
  ExpectOnStreets(lawless, from, false);
  const auto lawful = planner.PlanRide(from, east, goal, false);
  ASSERT_TRUE(lawful.found);
  EXPECT_GT(lawful.length, lawless.length + 100);
  ExpectOnStreets(lawful, from, true);
}

TEST(RoadPlannerTest, StopLinesComeInRidingOrderAndFaceTheWayRidden) {
  const RoadPlanner planner(City(), 1.5f);
  const Vector3 from(-300, 0, -320), goal(300, 0, -320);  // Harbour Road runs east
  const auto plan = planner.PlanRide(from, Vector3(1, 0, 0), goal, false);
  ASSERT_TRUE(plan.found);
  // The junctions at -160, 0 and 160 (the one at the far end lies beyond the goal).
  ASSERT_EQ(plan.stopLines.size(), 3u);
  // Starts below any x in the city, so the first line passes. The strict comparison after that
  // also rules out a line listed twice.
  float previous = -1e9f;
  for (int index : plan.stopLines) {
    const auto& line = City().stopLines[index];
    EXPECT_GT(line.direction.x, 0.9f);
    EXPECT_GT(line.position.x, previous);
    previous = line.position.x;
  }
}

TEST(RoadPlannerTest, OffTheStreetsTheStartFailsAndAGoalIsReachedFromTheKerb) {
  const RoadPlanner planner(City(), 1.5f);
  const Vector3 insideBlock(-80, 0, -80);
  EXPECT_FALSE(planner.PlanRide(insideBlock, Vector3(1, 0, 0), City().routes[0].pickup, false).found);
  const auto toLot = planner.PlanRide(City().bike.position, Vector3(1, 0, 0), insideBlock, false);
  ASSERT_TRUE(toLot.found);
  ASSERT_GE(toLot.points.size(), 2u);
  EXPECT_EQ(toLot.points.back(), insideBlock);
  // The goal itself is inside the block, so the point before it must still be on a street: the
  // ride leaves the road on its last stretch alone.
  EXPECT_GE(planner.StreetAt(toLot.points[toLot.points.size() - 2], Vector3::zero), 0);
}

}  // namespace
}  // namespace autoplay
