/*
 * Runs agents over the fixture's navigation mesh and checks where they go, how fast and how near
 * to each other. Each test makes an agent, gives it a destination, which is planned within that
 * call, and then advances engine time so that the agent moves. Assertions read the agent's
 * transform, velocity and remaining distance between those steps. Tests that run several cases in
 * one scene destroy their agents and let time pass before the next case.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/nav/NavTestSupport.h"

namespace hs::test {
namespace {

// Drops the height, so how high an agent rides above the ground does not count as a miss.
float FlatDistance(const Vector3& a, const Vector3& b) {
  return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

TEST_F(NavTest, AnAgentPlansAtOnceAndArrives) {
  NavMeshAgent* a = Walker("Walker", {0, 0, -12});
  // With no path the distance is infinite, not 0, so an arrival check cannot succeed before a
  // destination is set.
  EXPECT_EQ(a->remainingDistance(), std::numeric_limits<float>::infinity());
  ASSERT_TRUE(a->SetDestination({0, 0, 4}));
  EXPECT_FALSE(a->pathPending());
  EXPECT_TRUE(a->hasPath());
  EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
  NavMeshPath path;
  NavMesh::CalculatePath({0, 0, -12}, {0, 0, 4}, NavMesh::AllAreas, path);
  EXPECT_NEAR(a->remainingDistance(), path.Length(), 0.5f);
  const float t = UntilArrived(a, 20);
  EXPECT_LT(t, 20.f);
  // Covering the path at full speed is the lower bound; speeding up from rest makes the trip
  // longer.
  EXPECT_GT(t, path.Length() / a->speed());
  Seconds(1);
  EXPECT_LT(FlatDistance(a->transform()->position(), {0, 0, 4}), 0.1f);
  EXPECT_LT(a->velocity().magnitude(), 0.05f);  // auto-braking brought it to rest
  EXPECT_TRUE(a->hasPath());
}

TEST_F(NavTest, StoppingHaltsTheAgentAndKeepsThePath) {
  NavMeshAgent* a = Walker("Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({15, 0, 0}));
  Seconds(2);
  a->SetIsStopped(true);
  // Leaves time to slow down before the resting position is recorded.
  Seconds(1.5f);
  const Vector3 held = a->transform()->position();
  const float remaining = a->remainingDistance();
  Seconds(1);
  EXPECT_LT(a->velocity().magnitude(), 1e-3f);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), held), 1e-3f);
  EXPECT_TRUE(a->hasPath());
  EXPECT_NEAR(a->remainingDistance(), remaining, 1e-3f);
  a->SetIsStopped(false);
  EXPECT_LT(UntilArrived(a, 20), 20.f);
  EXPECT_LT(FlatDistance(a->transform()->position(), {15, 0, 0}), 0.1f);
}

TEST_F(NavTest, AutoBrakingDecidesHowFastTheAgentReachesItsDestination) {
  for (bool braking : {true, false}) {
    SCOPED_TRACE(braking);
    NavMeshAgent* a = Walker("Walker", {-15, 0, 0});
    a->SetAutoBraking(braking);
    // Arrival then counts half a unit before the end, so the speed read at that moment shows
    // whether the agent had begun to brake.
    a->SetStoppingDistance(0.5f);
    ASSERT_TRUE(a->SetDestination({0, 0, 0}));
    UntilArrived(a, 20);
    if (braking) {
      EXPECT_LT(a->velocity().magnitude(), 1.5f);
    } else {
      EXPECT_GT(a->velocity().magnitude(), 0.8f * a->speed());
    }
    // The next pass starts a new agent at the same spot, so the old one is removed and time runs
    // on first.
    Object::Destroy(a->gameObject());
    Seconds(0.1f);
  }
}

TEST_F(NavTest, AnUnreachableDestinationGivesAPartialPathToTheNearestPoint) {
  NavMeshAgent* a = Walker("Walker", {0, 0, -12});
  // The call succeeds although the point is out of reach; only the status tells a partial path
  // from a complete one.
  ASSERT_TRUE(a->SetDestination({40, 0, 0}));
  EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathPartial);
  UntilArrived(a, 30);
  // Distance is measured to the end of the partial path, not to the requested point, so the agent
  // does count as arrived.
  EXPECT_LE(a->remainingDistance(), a->stoppingDistance());
  EXPECT_GT(a->transform()->position().x, 18.f);
  EXPECT_LT(a->transform()->position().x, 20.f);

  EXPECT_FALSE(a->SetDestination({200, 0, 200}));  // nowhere near the mesh
  // A refused destination also drops the path the agent had before.
  EXPECT_FALSE(a->hasPath());
}

TEST_F(NavTest, AnAreaMaskKeepsTheAgentOnItsAreas) {
  NavMeshAgent* a = Walker("Car", {-15, 0.1f, 10});
  // The mask holds one bit per area, so this allows the road alone.
  a->SetAreaMask(1 << NavMesh::kRoad);
  EXPECT_FALSE(a->SetDestination({10, 0, -10}));  // grass, far from any road
  ASSERT_TRUE(a->SetDestination({10, 0, 5}));     // grass beside the road: its nearest road point
  // Ten seconds in steps of 0.02, checked at each step so that a brief cut across the grass cannot
  // go unseen.
  for (int i = 0; i < 500; ++i) {
    Seconds(0.02f);
    ASSERT_GT(a->transform()->position().z, 6.6f);  // the road's edge, within a cell
  }
  EXPECT_LT(FlatDistance(a->transform()->position(), {10, 0, 7}), 0.4f);
}

TEST_F(NavTest, WarpingAndTeleportingPlaceTheAgentAnew) {
  NavMeshAgent* a = Walker("Walker", {-15, 0, 0});
  ASSERT_TRUE(a->SetDestination({15, 0, 0}));
  Seconds(0.5f);
  ASSERT_TRUE(a->Warp({10, 0, 5}));
  EXPECT_LT(FlatDistance(a->transform()->position(), {10, 0, 5}), 1e-3f);
  // From (10, 0, 5) the goal is about 7.1 away, against 30 from the start, so the limit of 8 shows
  // that the destination survived the warp and the distance was taken anew.
  EXPECT_LT(a->remainingDistance(), 8.f);
  EXPECT_FALSE(a->Warp({200, 0, 0}));
  ASSERT_TRUE(a->Warp({-10, 0, 0}));
  a->transform()->SetPosition({12, 0, 0});  // the scenario runner's teleport
  Seconds(0.1f);
  // The move bypassed the agent, which has to notice it within these frames: the goal is now 3
  // away, where it was 25 before.
  EXPECT_LT(a->remainingDistance(), 4.f);
  EXPECT_LT(UntilArrived(a, 5), 5.f);
}

// Two people meeting head-on along the road: with avoidance they step aside early and keep their
// distance; without it they brush past (kept one diameter apart, never through each other), and
// both arrive.
TEST_F(NavTest, AvoidanceQualityDecidesHowWideAgentsPassEachOther) {
  const struct {
    ObstacleAvoidanceType type;
    // Two radii of 0.5 make contact at a gap of 1. The first range demands clear space beyond
    // that, the second a pass at about touching distance.
    float minGap, maxGap;
  } cases[] = {{ObstacleAvoidanceType::HighQuality, 1.3f, 100.f},
               {ObstacleAvoidanceType::NoObstacleAvoidance, 0.9f, 1.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    NavMeshAgent* a = Walker("A", {-15, 0, 10});
    NavMeshAgent* b = Walker("B", {15, 0, 10.1f});
    for (NavMeshAgent* agent : {a, b}) {
      agent->SetRadius(0.5f);
      agent->SetObstacleAvoidanceType(c.type);
    }
    ASSERT_TRUE(a->SetDestination({15, 0, 10}));
    ASSERT_TRUE(b->SetDestination({-15, 0, 10.1f}));
    // Starts at the upper limit of the first case, so that case fails if the loop never measures a
    // gap.
    float closest = 100;
    // Up to 20 seconds, one frame at a time, because the closest moment is brief and a longer step
    // could skip it.
    for (int i = 0; i < 1000 && (a->remainingDistance() > 0 || b->remainingDistance() > 0); ++i) {
      Engine::Frame(0.02f);
      closest = std::min(closest, FlatDistance(a->transform()->position(), b->transform()->position()));
    }
    EXPECT_GT(closest, c.minGap);
    EXPECT_LT(closest, c.maxGap);
    EXPECT_LT(FlatDistance(a->transform()->position(), {15, 0, 10}), 0.1f);
    EXPECT_LT(FlatDistance(b->transform()->position(), {-15, 0, 10.1f}), 0.1f);
    GameObject::Destroy(a->gameObject());
    GameObject::Destroy(b->gameObject());
    Engine::Frame(0.02f);
  }
}

// On a dynamic body the agent drives the body, so a wall that is not in the mesh stops it.
TEST_F(NavTest, AnAgentOnADynamicBodyIsStoppedByCollisions) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition({5, 1, 0});
  // The box is 1 wide around x = 5, so its near face is at 4.5, across the straight line to the
  // destination.
  wall->AddComponent<BoxCollider>()->SetSize({1, 2, 30});
  NavMeshAgent* a = Walker("Police", {-5, 0.5f, 0});
  // Equal to the sphere's radius, so the sphere just touches the ground.
  a->SetBaseOffset(0.5f);
  a->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* body = a->gameObject()->AddComponent<Rigidbody>();
  // Contact with the ground or the wall could otherwise set the sphere rolling and turn the agent
  // with it.
  body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  ASSERT_TRUE(a->SetDestination({12, 0, 0}));
  Seconds(1);
  // The speed is read from the body to show that the body itself is being driven.
  EXPECT_GT(body->velocity().x, 1.f);
  Seconds(6);
  // Touching the face at 4.5 puts the sphere's centre at 4.0, so this bound of 4.1 leaves 0.1 for
  // contact slack. The lower bound shows that the agent did reach the wall instead of halting
  // early.
  EXPECT_LT(a->transform()->position().x, 4.5f - 0.4f);
  EXPECT_GT(a->transform()->position().x, 3.f);
}

}  // namespace
}  // namespace hs::test
