/*
 * Checks navigation queries against the small world that NavTest builds afresh for each test:
 * nearest-point sampling, area names and costs, path finding, and building with no sources. The
 * queries are static calls on NavMesh, so a test works on one shared mesh and its area costs
 * rather than on a mesh object. Expected values follow from the fixture's boxes, such as the
 * building's wall at x = 3 and the road's near edge at z = 7.
 */
#include <algorithm>
#include <cmath>

#include "tests/platform/nav/NavTestSupport.h"

namespace hs::test {
namespace {

struct SampleCase {
  const char* name;
  Vector3 point;
  float maxDistance;
  int mask;
  bool found;
  Vector3 expected;  // checked when found, within 0.3 m
  int area;
};

TEST_F(NavTest, SamplePositionFindsTheNearestPointWithinReach) {
  const int road = 1 << NavMesh::kRoad;
  const SampleCase cases[] = {
      {"on the mesh", {5, 0.5f, 0}, 1, NavMesh::AllAreas, true, {5, 0, 0}, NavMesh::kGrass},
      {"high above: vertical projection first", {5, 3, 0}, 4, NavMesh::AllAreas, true, {5, 0, 0}, NavMesh::kGrass},
      {"on the road", {-8, 1, 10}, 2, NavMesh::AllAreas, true, {-8, 0.1f, 10}, NavMesh::kRoad},
      {"out of radius", {5, 3, 0}, 1, NavMesh::AllAreas, false, {}, 0},
      {"off the mesh", {100, 0, 100}, 5, NavMesh::AllAreas, false, {}, 0},
      // The mesh keeps the agent radius (0.4 m) from walls.
      {"inside the building: to its edge", {2, 0, -4}, 3, NavMesh::AllAreas, true, {3.5f, 0, -4}, NavMesh::kGrass},
      {"grass point, road only", {-8, 0.2f, 5}, 3, road, true, {-8, 0.1f, 7}, NavMesh::kRoad},
      {"grass point, road only, too far", {-8, 0.2f, 0}, 3, road, false, {}, 0},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    // A distance no hit can have, so a miss that wrote to the result would show below.
    hit.distance = -1;
    ASSERT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.mask), c.found);
    if (!c.found) {
      EXPECT_EQ(hit.distance, -1);
      continue;
    }
    EXPECT_TRUE(hit.hit);
    EXPECT_LT(Vector3::Distance(hit.position, c.expected), 0.3f) << hit.position.ToString();
    EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.point), 1e-4f);
    EXPECT_EQ(hit.normal, Vector3::zero);
    // The hit carries the single bit of the area it landed on, even when the query asked for
    // AllAreas.
    EXPECT_EQ(hit.mask, 1 << c.area);
  }
}

TEST_F(NavTest, AreasHaveNamesAndCosts) {
  const std::pair<const char*, int> names[] = {{"Walkable", 0}, {"Not Walkable", 1}, {"Road", 3}, {"Footpath", 4},
                                               {"Park", 5},     {"Grass", 6},        {"Sea", -1}};
  for (auto [name, area] : names) {
    EXPECT_EQ(NavMesh::GetAreaFromName(name), area) << name;
    if (area >= 0) {
      EXPECT_EQ(NavMesh::GetAreaName(area), name);
    }
  }
  EXPECT_EQ(NavMesh::GetAreaCost(NavMesh::kRoad), 1.f);
}

TEST_F(NavTest, PathsGoRoundObstaclesAndEndShortOfWhatCannotBeReached) {
  NavMeshPath path;
  // The building spans z = -7 to -1 across this straight 16 m line; rounding its corners 0.4 m out
  // takes about 18.2 m.
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -12}, {0, 0, 4}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  EXPECT_GT(path.corners.size(), 2u);
  EXPECT_GT(path.Length(), 16.5f);  // longer than straight through the building
  EXPECT_LT(path.Length(), 22.f);

  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -12}, {40, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  // The ground ends at x = 20 and the island begins at x = 35, so the path must stop on the near
  // side.
  EXPECT_LT(path.corners.back().x, 20.f);

  // Dearer grass sends a path along the grass over to the road (its corners touch the road).
  auto reachesRoad = [](const NavMeshPath& p) {
    return std::any_of(p.corners.begin(), p.corners.end(), [](const Vector3& c) { return c.z > 6.5f; });
  };
  ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, 4}, {15, 0, 4}, NavMesh::AllAreas, path));
  EXPECT_FALSE(reachesRoad(path));
  // Straight on is now 30 m of grass at 10, so 300; crossing 3 m to the road and 3 m back costs at
  // most 60 + 30 = 90.
  NavMesh::SetAreaCost(NavMesh::kGrass, 10);
  ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, 4}, {15, 0, 4}, NavMesh::AllAreas, path));
  EXPECT_TRUE(reachesRoad(path));
  NavMesh::SetAreaCost(NavMesh::kGrass, 1);
}

TEST_F(NavTest, AMeshWithoutSourcesIsAnErrorNotACrash) {
  // Takes away the sources SetUp placed, so Build has nothing to work on.
  Engine::Shutdown();
  EXPECT_FALSE(NavMesh::Build());
  EXPECT_NE(Log::Joined().find("NavMesh"), std::string::npos);
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero, hit, 10, NavMesh::AllAreas));
  EXPECT_FALSE(Walker("Lost", Vector3::zero)->SetDestination({5, 0, 5}));
}

}  // namespace
}  // namespace hs::test
