#include <vector>

#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/Random.h"
#include "tests/traffic/TrafficFixture.h"
#include "traffic/PlayerNavigation.h"
#include "traffic/PlayerNavigationPedestrian.h"

namespace hs::game::test {
namespace {

// A 60 m square of walkable ground.
class PedestrianTest : public TrafficFixture {
 protected:
  // Agents stand on the mesh, a little above the ground boxes: compare across the ground.
  static float Moved(const GameObject* g, const Vector3& from) {
    const Vector3 p = g->transform()->position();
    return Vector3::Distance({p.x, 0, p.z}, {from.x, 0, from.z});
  }
  void SetUp() override {
    TrafficFixture::SetUp();
    Random::InitState(11);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    ground->AddComponent<NavMeshSource>()->SetArea(NavMesh::kPark);
    ASSERT_TRUE(NavMesh::Build());
  }
  static GameObject* Person(const std::string& name, const Vector3& at) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->AddComponent<Animator>();
    g->AddComponent<NavMeshAgent>();
    return g;
  }
  // A waypoint walker at the origin with waypoints at `at`.
  static GameObject* Walker(const std::vector<Vector3>& at) {
    GameObject* g = Person("Walker", {0, 0, 0});
    auto* walk = g->AddComponent<PlayerNavigationPedestrian>();
    for (size_t i = 0; i < at.size(); ++i) {
      GameObject* p = GameObject::Create("Point" + std::to_string(i));
      p->transform()->SetPosition(at[i]);
      walk->points.emplace_back(p);
    }
    return g;
  }
};

TEST_F(PedestrianTest, AWalkerGoesRoundItsWaypointsInOrder) {
  const std::vector<Vector3> at = {{10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  GameObject* g = Walker(at);
  auto* walk = g->GetComponent<PlayerNavigationPedestrian>();
  auto* agent = g->GetComponent<NavMeshAgent>();
  std::vector<int> visited;
  for (int i = 0; i < 3000 && visited.size() < 5; ++i) {
    Frames(1);
    for (size_t k = 0; k < at.size(); ++k) {
      if (Vector3::Distance(agent->destination(), at[k]) >= 0.3f || (!visited.empty() && visited.back() == int(k)))
        continue;
      // It turns to the next waypoint only once within half a metre of the one before (plus a frame's walk).
      if (!visited.empty()) {
        EXPECT_LT(Moved(g, at[static_cast<size_t>(visited.back())]), 0.5f + 0.1f);
      }
      visited.push_back(static_cast<int>(k));
    }
    if (i == 50) {
      EXPECT_FALSE(agent->autoBraking());
      EXPECT_TRUE(walk->anim->GetBool("Walk"));
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1}));
}

// A waypoint off the walkable mesh (in a road bay, say) has no path: the walker goes on to the
// next one rather than standing for good.
TEST_F(PedestrianTest, AWalkerPassesOverAWaypointNoPathReaches) {
  const std::vector<Vector3> at = {{10, 0, 0}, {0, 0, 500}, {0, 0, 10}};
  GameObject* g = Walker(at);
  auto* agent = g->GetComponent<NavMeshAgent>();
  std::vector<int> visited;
  for (int i = 0; i < 3000 && visited.size() < 4; ++i) {
    Frames(1);
    for (size_t k = 0; k < at.size(); ++k)
      if (Vector3::Distance(agent->destination(), at[k]) < 0.3f && (visited.empty() || visited.back() != int(k)))
        visited.push_back(static_cast<int>(k));
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(PedestrianTest, AWalkerWithoutWaypointsIsSwitchedOffAndNeverMoves) {
  GameObject* g = Person("Walker", {3, 0, 3});
  auto* walk = g->AddComponent<PlayerNavigationPedestrian>();
  Seconds(5);
  EXPECT_FALSE(walk->isEnabled());
  EXPECT_LT(Moved(g, {3, 0, 3}), 0.01f);
  EXPECT_FALSE(g->GetComponent<Animator>()->GetBool("Walk"));
}

TEST_F(PedestrianTest, OnlyAParkVisitorWandersAndTheWalkFollowsTheVelocity) {
  GameObject* visitor = Person("Visitor", {-5, 0, 0});
  visitor->SetTag("HumanAIForPark");
  auto* wander = visitor->AddComponent<PlayerNavigation>();
  GameObject* stranger = Person("Stranger", {5, 0, 0});
  stranger->AddComponent<PlayerNavigation>();
  bool visitorWalked = false;
  // 600 frames of 0.02 s are 12 s, enough for about three picks at the five-second interval. The
  // visitor may stand still between them, so a single walking frame is enough.
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    visitorWalked |= wander->anim->GetBool("Walk");
    EXPECT_FALSE(stranger->GetComponent<Animator>()->GetBool("Walk"));
  }
  EXPECT_TRUE(visitorWalked);
  EXPECT_GT(Moved(visitor, {-5, 0, 0}), 1.f);
  EXPECT_LT(Moved(stranger, {5, 0, 0}), 0.01f);
  // Without a mesh point within reach a visitor stays put instead of heading for the origin.
  EXPECT_EQ(PlayerNavigation::RandomNavSpare({500, 0, 500}, 30, NavMesh::AllAreas), Vector3(500, 0, 500));
}

}  // namespace
}  // namespace hs::game::test
