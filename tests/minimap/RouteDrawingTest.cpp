#include <gtest/gtest.h>

#include <vector>

#include "minimap/RouteMeshes.h"
#include "minimap/SafeArea.h"
#include "platform/render/Mesh.h"

namespace hs::game::test {
namespace {

// Every triangle of the mesh faces up, and there are `triangles` of them.
void ExpectFacingUp(const Mesh& mesh, size_t triangles) {
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  ASSERT_EQ(t.size(), triangles * 3);
  for (size_t i = 0; i < t.size(); i += 3)
    EXPECT_GT(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0) << "triangle " << i / 3;
}

TEST(RouteDrawingTest, ChevronsStandAtSpacingsBackFromTheEndPointingAlongTheRoute) {
  // 30 east, then 30 north.
  const std::vector<Vector3> route = {{0, 0, 0}, {30, 0, 0}, {30, 0, 30}};
  const auto all = RouteMeshes::ChevronPlaces(route, 10, 1000);
  // At 55, 45, ..., 5 metres along: 6 of them, in route order.
  ASSERT_EQ(all.size(), 6u);
  EXPECT_NEAR(all.front().at.x, 5, 1e-3f);
  EXPECT_NEAR(all.front().direction.x, 1, 1e-3f);
  EXPECT_NEAR(all.back().at.z, 25, 1e-3f);
  EXPECT_NEAR(all.back().direction.z, 1, 1e-3f);
  // Cutting the route's start leaves the others where they were; the reach keeps the near ones.
  const std::vector<Vector3> cut = {{12, 0, 0}, {30, 0, 0}, {30, 0, 30}};
  const auto rest = RouteMeshes::ChevronPlaces(cut, 10, 1000);
  ASSERT_EQ(rest.size(), 5u);
  EXPECT_NEAR(rest.front().at.x, 15, 1e-3f);
  EXPECT_EQ(RouteMeshes::ChevronPlaces(route, 10, 20).size(), 2u);
  EXPECT_TRUE(RouteMeshes::ChevronPlaces({{0, 0, 0}}, 10, 100).empty());
}

TEST(RouteDrawingTest, RibbonAndChevronsAreUpFacingQuads) {
  Mesh ribbon, chevrons;
  const std::vector<Vector3> route = {{0, 0, 0}, {30, 0, 0}, {30, 0, 30}, {0, 0, 30}};
  RouteMeshes::Ribbon(ribbon, route, 5, 0);
  // A quad per leg and a square at each of the two bends.
  ExpectFacingUp(ribbon, (3 + 2) * 2);
  RouteMeshes::Chevrons(chevrons, RouteMeshes::ChevronPlaces(route, 10, 1000), 2.6f, 0.05f);
  ExpectFacingUp(chevrons, 9 * 2 * 2);
  RouteMeshes::Ribbon(ribbon, {}, 5, 0);
  EXPECT_EQ(ribbon.vertexCount(), 0);
}

TEST(RouteDrawingTest, TheGuideStandsAsFarOutAsThePanelsAllow) {
  const Rect screen(0, 0, 1000, 600);
  const Vector2 half{40, 40};
  struct Case {
    const char* what;
    Vector2 direction;
    std::vector<Rect> panels;
    Vector2 expected;
  } cases[] = {
      {"on the edge to the left", {-1, 0}, {}, {50, 300}},
      {"on the edge below", {0, -3}, {}, {500, 50}},
      // A panel at the left edge: pulled in until the box keeps 10 clear of it.
      {"clear of a panel", {-1, 0}, {Rect(0, 200, 200, 200)}, {253, 300}},
      // Covered all the way out: the screen's centre.
      {"nowhere clear", {-1, 0}, {Rect(0, 0, 1000, 600)}, {500, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector2 p = SafeArea::Place(screen, c.direction, half, c.panels, 10);
    EXPECT_NEAR(p.x, c.expected.x, 4);
    EXPECT_NEAR(p.y, c.expected.y, 4);
  }
}

}  // namespace
}  // namespace hs::game::test
