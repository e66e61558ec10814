/*
 * Plays a route guide in a small built scene and reads back its plan count, points, length and
 * meshes. SetUp loads the scene and lets half a second pass, so each test starts with one route
 * already planned to the near target. The tests then move the player or switch targets on and off,
 * play on and compare the guide's new state with the old.
 */
#include <gtest/gtest.h>

#include "base/ComponentsControllerEvents.h"
#include "minimap/MinimapCameraMover.h"
#include "minimap/RouteGuide.h"
#include "minimap/TargetGuide.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/minimap/GridGraph.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

// A player on the grid's east-bound street, two targets (one active), and the guides.
class RouteGuideTest : public hs::test::SceneFixture {
 protected:
  // Filled by Build while Load runs, so null before that.
  GameObject* player = nullptr;
  GameObject* near = nullptr;
  GameObject* far = nullptr;
  RouteGuide* route = nullptr;

  void Build(Scene& scene) {
    player = scene.CreateGameObject("Player");
    // The middle of the east-bound lane, so the route can start almost at the player.
    player->transform()->SetPosition({20, 0, -3});
    player->transform()->SetEulerAngles({0, 90, 0});
    auto* mover = scene.CreateGameObject("MapCamera")->AddComponent<MinimapCameraMover>();
    mover->targetPlayer = player->transform();
    near = scene.CreateGameObject("Near");
    near->transform()->SetPosition({90, 0, -4.5f});
    far = scene.CreateGameObject("Far");
    far->transform()->SetPosition({204.5f, 0, 150});
    // Inactive, so the near target is the one the first route leads to.
    far->SetActive(false);
    GameObject* guides = scene.CreateGameObject("Guides");
    auto* targets = guides->AddComponent<TargetGuide>();
    targets->mapMover = mover;
    targets->targets = {near, far};
    route = guides->AddComponent<RouteGuide>();
    route->targetGuide = targets;
    route->routeLine = scene.CreateGameObject("Line")->AddComponent<MeshFilter>();
    route->chevrons = scene.CreateGameObject("Chevrons")->AddComponent<MeshFilter>();
    route->SetGraph(GridGraph());
  }
  void SetUp() override {
    SceneFixture::SetUp();
    // A static outlives the scene: it is set before the load, and TearDown puts it back for the
    // tests that follow.
    ComponentsControllerEvents::isGameRunning = true;
    Register("Route", [this](Scene& s) { Build(s); });
    Load("Route");
    Play(0.5f);
  }
  void TearDown() override {
    ComponentsControllerEvents::isGameRunning = false;
    SceneFixture::TearDown();
  }
};

TEST_F(RouteGuideTest, ARouteLeadsFromBesideThePlayerToTheTargetAndIsDrawn) {
  ASSERT_TRUE(route->HasRoute());
  // The first plan counts as well, so later counts start from 1.
  EXPECT_EQ(route->replans, 1);
  const auto& points = route->RoutePoints();
  ASSERT_GE(points.size(), 2u);
  EXPECT_LT(Vector3::Distance(points.front(), {20, 0, -3}), 0.5f);
  EXPECT_EQ(points.back(), Vector3(90, 0, -4.5f));
  EXPECT_EQ(route->Target(), Vector3(90, 0, -4.5f));
  // From x 20 to x 90, with 1.5 across to the target's z: about 70.02.
  EXPECT_NEAR(route->routeLength, 70, 0.5f);
  EXPECT_GT(route->routeLine->mesh()->vertexCount(), 0);
  EXPECT_GT(route->chevrons->mesh()->vertexCount(), 0);
  EXPECT_TRUE(route->chevrons->gameObject()->activeSelf());
}

TEST_F(RouteGuideTest, RidingAlongCutsTheStartAndLeavingItPlansAgainAFewTimesASecondAtMost) {
  // One metre beside the lane's middle still counts as on the route, so the plan is kept and its
  // start moves up to x 50.
  player->transform()->SetPosition({50, 0, -2});
  Play(0.5f);
  EXPECT_EQ(route->replans, 1);
  EXPECT_NEAR(route->RoutePoints().front().x, 50, 0.5f);
  EXPECT_NEAR(route->routeLength, 40, 0.5f);
  // Off the route: planned again from the new place, on its street.
  player->transform()->SetPosition({50, 0, 100});
  player->transform()->SetEulerAngles({0, -90, 0});
  Play(0.5f);
  EXPECT_EQ(route->replans, 2);
  // The street at z 100 runs west and the right of west is north, so its lane lies at z 103, three
  // beside the player.
  EXPECT_LT(Vector3::Distance(route->RoutePoints().front(), {50, 0, 103}), 0.5f);
  // Running through the blocks for a second, off every route: a check every quarter of a
  // second, no more.
  const int frames = static_cast<int>(1 / frameLength() + 0.5f);
  for (int frame = 0; frame < frames; ++frame) {
    player->transform()->SetPosition({20 + 160.f * static_cast<float>(frame) / static_cast<float>(frames), 0, 50});
    Frames(1);
  }
  // Four checks fit into the second; one more or less allows for where the first one falls. The
  // total ends between 5 and 7.
  EXPECT_LE(route->replans, 2 + 5);
  EXPECT_GE(route->replans, 2 + 3);
}

TEST_F(RouteGuideTest, ANewTargetGetsANewRouteAndNoTargetNone) {
  near->SetActive(false);
  far->SetActive(true);
  Play(0.5f);
  // One plan from SetUp and one for the new target, though the player has not moved.
  EXPECT_EQ(route->replans, 2);
  EXPECT_EQ(route->Target(), Vector3(204.5f, 0, 150));
  EXPECT_EQ(route->RoutePoints().back(), Vector3(204.5f, 0, 150));
  // Now both targets are inactive, so the old route has to go and its line be hidden.
  far->SetActive(false);
  Play(0.5f);
  EXPECT_FALSE(route->HasRoute());
  EXPECT_TRUE(route->RoutePoints().empty());
  EXPECT_FALSE(route->routeLine->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hs::game::test
