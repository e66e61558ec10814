#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "minimap/RoadGraph.h"
#include "minimap/RoutePlanner.h"
#include "tests/minimap/GridGraph.h"

namespace hs::game::test {
namespace {

float Length(const std::vector<Vector3>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
  return length;
}

// Every leg but the last (onto the goal) runs along one street, in its lawful direction, in the
// middle of the lane to the right of the travel direction.
void ExpectLawfulInLane(const RoadGraph& g, const std::vector<Vector3>& points) {
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const Vector3 a = points[i - 1], b = points[i];
    const bool alongX = std::fabs(b.x - a.x) > std::fabs(b.z - a.z);
    EXPECT_NEAR(alongX ? b.z - a.z : b.x - a.x, 0, 1e-3f) << "leg " << i << " is not straight";
    const float move = alongX ? b.x - a.x : b.z - a.z;
    const float across = alongX ? a.z : a.x;
    bool lawful = false;
    for (const RoadGraph::Street& s : g.streets) {
      if (s.alongX != alongX) continue;
      // The right of +x is -z, the right of +z is +x.
      const float right = alongX ? -static_cast<float>(s.sign) : static_cast<float>(s.sign);
      if (std::fabs(across - (s.at + right * g.laneOffset)) < 1e-3f && move * static_cast<float>(s.sign) > 0)
        lawful = true;
    }
    EXPECT_TRUE(lawful) << "leg " << i << " from " << a.x << "," << a.z << " to " << b.x << "," << b.z;
  }
}

TEST(RoutePlannerTest, RoutesFollowTheLanesLawfullyToTheGoal) {
  const RoadGraph g = GridGraph();
  const RoutePlanner planner(g);
  struct Case {
    const char* what;
    Vector3 from, heading, goal;
    float length;  // along the points
  } cases[] = {
      // Straight on down the street: the lane point beside the start, then the goal.
      {"ahead on the same street", {20, 0, 1}, {1, 0, 0}, {80, 0, -4.5f}, 60.1f},
      // Behind on a one-way street: round the block, east, north, west, south, east again.
      {"behind on the same street", {80, 0, -2}, {1, 0, 0}, {20, 0, -4.5f}, 0},
      // Facing against the street: the route still leaves the way the street runs.
      {"facing the wrong way", {80, 0, -2}, {-1, 0, 0}, {150, 0, -4}, 0},
      // Off the streets (in a block): from the nearest street.
      {"from inside a block", {50, 0, 30}, {0, 0, 1}, {200 + 4.5f, 0, 150}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RoutePlanner::Route route = planner.Plan(c.from, c.heading, c.goal);
    ASSERT_TRUE(route.found());
    ASSERT_GE(route.points.size(), 2u);
    EXPECT_NEAR(route.points.back().x, c.goal.x, 1e-3f);
    EXPECT_NEAR(route.points.back().z, c.goal.z, 1e-3f);
    EXPECT_NEAR(route.length, Length(route.points), 1e-2f);
    if (c.length > 0) {
      EXPECT_NEAR(route.length, c.length, 0.1f);
    }
    ExpectLawfulInLane(g, route.points);
  }
}

TEST(RoutePlannerTest, AWayBackOnAOneWayStreetGoesRoundTheBlock) {
  const RoutePlanner planner(GridGraph());
  const RoutePlanner::Route route = planner.Plan({80, 0, -2}, {1, 0, 0}, {20, 0, -4.5f});
  ASSERT_TRUE(route.found());
  // East to x 100, north to z 100, west to x 0, south to z 0, east to the goal: four corners.
  ASSERT_EQ(route.points.size(), 6u);
  // A left turn crosses from the right of one lane to the right of the other.
  EXPECT_NEAR(route.points[1].x, 100 + 3, 1e-3f);
  EXPECT_NEAR(route.points[1].z, -3, 1e-3f);
  EXPECT_GT(route.length, 300);
  EXPECT_LT(route.length, 420);
}

TEST(RoutePlannerTest, NoStreetsNoRoute) {
  const RoutePlanner planner(RoadGraph{});
  EXPECT_FALSE(planner.Plan({0, 0, 0}, {1, 0, 0}, {10, 0, 0}).found());
}

}  // namespace
}  // namespace hs::game::test
