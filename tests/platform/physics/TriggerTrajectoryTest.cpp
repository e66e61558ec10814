#include <functional>

#include "platform/runtime/Ref.h"

#include "tests/platform/physics/PhysicsTestSupport.h"

namespace hs::test {
namespace {

// A ball of radius 0.25 moves along +X past a static trigger; `act` runs once the trigger has
// reported the ball inside (if it ever does). Both sides' folded callback lines are compared.
struct Trajectory {
  const char* name;
  Vector3 start;
  Vector3 velocity;
  float triggerRadius;  // 0: a 2 m box trigger at the origin, else a sphere trigger
  std::function<void(GameObject* ball)> act;
  const char* trigger;  // what the trigger hears
  const char* ball;     // what the ball hears
};

const Trajectory kTrajectories[] = {
    {"passes through",
     {-3, 0, 0},
     {5, 0, 0},
     0,
     nullptr,
     "TriggerEnter:Ball TriggerStay:Ball TriggerExit:Ball",
     "TriggerEnter:Zone TriggerStay:Zone TriggerExit:Zone"},
    {"stops inside",
     {-3, 0, 0},
     {5, 0, 0},
     0,
     [](GameObject* b) { b->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero); },
     "TriggerEnter:Ball TriggerStay:Ball",
     "TriggerEnter:Zone TriggerStay:Zone"},
    // The ball's path crosses the sphere trigger's bounding box but never the sphere itself.
    {"grazes only the bounding box", {-3, 0.92f, 0.92f}, {5, 0, 0}, 1, nullptr, "", ""},
    {"deactivated inside",
     {-3, 0, 0},
     {5, 0, 0},
     0,
     [](GameObject* b) { b->SetActive(false); },
     "TriggerEnter:Ball TriggerExit:Ball",
     "TriggerEnter:Zone"},
    // Destruction waits for the end of the next frame, whose step still sees the ball inside.
    {"destroyed inside",
     {-3, 0, 0},
     {5, 0, 0},
     0,
     [](GameObject* b) { Object::Destroy(b); },
     "TriggerEnter:Ball TriggerStay:Ball TriggerExit:Ball",
     "TriggerEnter:Zone"},
    // 4 m per step against a 2 m trigger: no step ends with the ball inside.
    {"fast object",
     {-2, 0, 0},
     {200, 0, 0},
     0,
     nullptr,
     "TriggerEnter:Ball TriggerExit:Ball",
     "TriggerEnter:Zone TriggerExit:Zone"},
};

class TriggerTrajectoryTest : public PhysicsTest, public ::testing::WithParamInterface<Trajectory> {};

TEST_P(TriggerTrajectoryTest, EnterStayExit) {
  const Trajectory& t = GetParam();
  Physics::SetGravity(Vector3::zero);
  GameObject* zone = t.triggerRadius > 0 ? Ball("Zone", Vector3::zero, t.triggerRadius, Body::Static, true)
                                         : Box("Zone", Vector3::zero, Vector3(2, 2, 2), Body::Static, true);
  GameObject* ball = Ball("Ball", t.start, 0.25f);
  ball->GetComponent<Rigidbody>()->SetVelocity(t.velocity);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  Ref<GameObject> alive = ball;  // the destroyed ball (and its log) are gone at the end
  bool acted = false;
  for (int i = 0; i < 100; ++i) {
    Step();
    if (acted || !t.act || zoneLog->lines.empty()) continue;
    acted = true;
    t.act(ball);
  }
  EXPECT_EQ(zoneLog->Folded(), t.trigger);
  if (alive) {
    EXPECT_EQ(ballLog->Folded(), t.ball);
  }
}

INSTANTIATE_TEST_SUITE_P(Trajectories, TriggerTrajectoryTest, ::testing::ValuesIn(kTrajectories), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (ch == ' ') ch = '_';
  return n;
});

TEST_F(PhysicsTest, DisablingATriggerColliderEndsItsContactsOnBothSides) {
  Physics::SetGravity(Vector3::zero);
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), Body::Static, true);
  GameObject* ball = Ball("Ball", Vector3::zero, 0.25f);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  Step();
  zone->GetComponent<BoxCollider>()->SetEnabled(false);
  Step(3);
  zone->GetComponent<BoxCollider>()->SetEnabled(true);
  Step();
  EXPECT_EQ(zoneLog->Folded(), "TriggerEnter:Ball TriggerExit:Ball TriggerEnter:Ball");
  EXPECT_EQ(ballLog->Folded(), "TriggerEnter:Zone TriggerExit:Zone TriggerEnter:Zone");
}

// A callback that deactivates the other side stops the rest of that pair's callbacks.
TEST_F(PhysicsTest, ACallbackDeactivatingTheOtherSideEndsThePairAtOnce) {
  Physics::SetGravity(Vector3::zero);
  GameObject* zone = Box("Zone", Vector3::zero, Vector3(2, 2, 2), Body::Static, true);
  GameObject* ball = Ball("Ball", Vector3::zero, 0.25f);
  struct Killer : ContactLog {
    void OnTriggerEnter(Collider* c) override {
      ContactLog::OnTriggerEnter(c);
      c->gameObject()->SetActive(false);
    }
  };
  auto* zoneLog = zone->AddComponent<Killer>();
  auto* ballLog = ball->AddComponent<ContactLog>();
  Step(3);
  EXPECT_EQ(zoneLog->Folded(), "TriggerEnter:Ball TriggerExit:Ball");
  EXPECT_EQ(ballLog->Folded(), "");
}

// Still objects rest in the world (they cost nothing there), which must not hide a contact:
// a resting crate meets a zone that appears or moves onto it, a still walker stays in its zone,
// and a zone moved away from both ends their contacts.
TEST_F(PhysicsTest, RestingObjectsStillMeetZonesThatAppearOrMove) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  GameObject* crate = Box("Crate", Vector3(0, 0.5f, 0), Vector3::one, Body::Dynamic);
  GameObject* walker = Box("Walker", Vector3(10, 1, 0), Vector3(0.6f, 1.8f, 0.6f), Body::Kinematic);
  auto* crateLog = crate->AddComponent<ContactLog>();
  auto* walkerLog = walker->AddComponent<ContactLog>();
  Seconds(4);
  ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());
  const auto last = [](const ContactLog* log) {
    std::string line;
    for (const std::string& l : log->lines)
      if (l.rfind("Trigger", 0) == 0) line = l;
    return line;
  };
  GameObject* zone = Box("Zone", Vector3(0, 1, 0), Vector3(3, 3, 3), Body::Static, true);
  GameObject* far = Box("Far", Vector3(10, 1, 20), Vector3(3, 3, 3), Body::Static, true);
  Step(2);
  EXPECT_EQ(last(crateLog), "TriggerStay:Zone");
  far->transform()->SetPosition(Vector3(10, 1, 0));
  Step(5);
  EXPECT_EQ(last(crateLog), "TriggerStay:Zone");
  EXPECT_EQ(walkerLog->Folded(), "TriggerEnter:Far TriggerStay:Far");
  zone->transform()->SetPosition(Vector3(0, 1, 20));
  far->transform()->SetPosition(Vector3(10, 1, 20));
  Step(2);
  EXPECT_EQ(last(crateLog), "TriggerExit:Zone");
  EXPECT_EQ(walkerLog->lines.back(), "TriggerExit:Far");
}

TEST_F(PhysicsTest, ACrateRestingOnTheGroundStaysInContactWithoutFlicker) {
  GameObject* ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  GameObject* crate = Box("Crate", Vector3(0, 1, 0), Vector3::one, Body::Dynamic);
  auto* crateLog = crate->AddComponent<ContactLog>();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Seconds(3);
  EXPECT_EQ(crateLog->Folded(), "CollisionEnter:Ground CollisionStay:Ground");
  EXPECT_EQ(groundLog->Folded(), "CollisionEnter:Crate CollisionStay:Crate");
  const Collision& hit = crateLog->collisions.front();
  EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.f, 1e-3f);  // from the ground towards the crate
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.f, 0.05f);
  EXPECT_GT(hit.relativeVelocity.y, 2.f);  // the ground "approaches" the falling crate
  EXPECT_NEAR(groundLog->collisions.front().GetContact(0).normal.y, -1.f, 1e-3f);
  EXPECT_EQ(groundLog->collisions.front().rigidbody, crate->GetComponent<Rigidbody>());

  crate->GetComponent<Rigidbody>()->SetIsKinematic(true);
  crate->transform()->SetPosition(Vector3(0, 5, 0));
  Step(2);
  EXPECT_EQ(crateLog->lines.back(), "CollisionExit:Ground");
  EXPECT_TRUE(crateLog->collisions.back().contacts.empty());
}

}  // namespace
}  // namespace hs::test
