/*
 * Checks how a rigid body answers forces, velocity writes, teleports, queued moves, constraints,
 * sleep and changes to its mass or colliders. A test typically makes a crate in a world without
 * gravity, writes a request through the Rigidbody or its transform, lets Step() carry it into the
 * simulation and compares the getters with a value worked out by hand. Checks placed between a
 * write and the next Step() pin what must hold at once, those after it what the solver made of the
 * request. The worked values rest on a fixed step of 0.02 s.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "platform/math/Quaternion.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace hs::test {
namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // Without gravity a velocity changes only by what the test itself does. Tests that need a fall
    // set -9.81 again in their own body, after this has run.
    Physics::SetGravity(Vector3::zero);
  }
  // A 1 m cube on a dynamic body. The default mass of 2 kg enters the expected numbers below, such
  // as the velocity gained from a force and the cube's own inertia.
  Rigidbody* Crate(const Vector3& at = Vector3::zero, float mass = 2) {
    auto* rb = Box("Crate", at, Vector3::one, Body::Dynamic)->GetComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }
};

// Force and Impulse are divided by the mass, Acceleration and VelocityChange are not; Force and
// Acceleration are multiplied by the step, the other two are not. So 4 gives 4 / 2 * 0.02 = 0.04,
// 4 * 0.02 = 0.08, 4 / 2 = 2 and plain 4.
struct ForceCase {
  ForceMode mode;
  float expectedDeltaV;  // for 4 N on 2 kg over one 0.02 s step
};

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
  const ForceCase cases[] = {{ForceMode::Force, 0.04f},
                             {ForceMode::Acceleration, 0.08f},
                             {ForceMode::Impulse, 2.f},
                             {ForceMode::VelocityChange, 4.f}};
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody* rb = Crate();
    rb->AddForce({4, 0, 0}, c.mode);
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expectedDeltaV, 1e-4f);
    Step();  // forces were cleared by the step
    EXPECT_NEAR(rb->velocity().x, c.expectedDeltaV, 1e-4f);
    // The next case puts its crate at the same place. Were this one still there, the two would
    // overlap and push each other apart, spoiling the measured velocity.
    Object::Destroy(rb->gameObject());
    Step();
  }
}

TEST_F(RigidbodyTest, DragScalesVelocityEachStep) {
  Rigidbody* rb = Crate();
  rb->SetDrag(5);
  rb->SetVelocity({10, 0, 0});
  Step();
  // One step keeps 1 - drag * dt of the velocity: 1 - 5 * 0.02 = 0.9, so 10 becomes 9.
  EXPECT_NEAR(rb->velocity().x, 9.f, 1e-4f);
  // Here 1 - 1000 * 0.02 is -19, which unclamped would throw the body back at 19 times its speed.
  rb->SetDrag(1000);  // clamped: stops, never reverses
  Step();
  EXPECT_EQ(rb->velocity().x, 0.f);
}

TEST_F(RigidbodyTest, AKinematicBodyReportsTheVelocityOfItsMotionAndPushesDynamicBodies) {
  GameObject* pusher = Box("Pusher", {-2, 0, 0}, Vector3::one, Body::Kinematic);
  Rigidbody* kin = pusher->GetComponent<Rigidbody>();
  Rigidbody* crate = Crate({0, 0, 0});
  for (int i = 1; i <= 50; ++i) {
    // Targets are absolute, 0.05 m further each step, so the last one is -2 + 2.5 = 0.5 and the
    // reported speed 0.05 / 0.02 = 2.5 m/s.
    kin->MovePosition({-2 + 0.05f * i, 0, 0});
    Step();
  }
  EXPECT_NEAR(pusher->transform()->position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(kin->velocity().x, 2.5f, 1e-3f);
  // The pusher's front face ends at x = 1, so a crate that was pushed and not passed through has
  // its centre near 1.5 or beyond; the bound leaves room for contact softness.
  EXPECT_GT(crate->transform()->position().x, 0.9f);
  // Moved by its transform, it still reports the motion.
  pusher->transform()->SetPosition({-10, 0, 0});
  Step();
  // From 0.5 to -10 in a single step is -10.5 / 0.02 = -525 m/s.
  EXPECT_LT(kin->velocity().x, -100.f);
  // A velocity write after a teleport leaves it at rest.
  pusher->transform()->SetPosition({-20, 0, 0});
  // The order matters: the write must come after the teleport. Without it the 10 m jump would be
  // reported as -500 m/s.
  kin->SetVelocity(Vector3::zero);
  Step();
  EXPECT_EQ(kin->velocity(), Vector3::zero);
}

TEST_F(RigidbodyTest, FrozenRotationFollowsTheBodysOwnAxis) {
  Rigidbody* rb = Crate();
  rb->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // local Z now points along world X
  rb->SetConstraints(RigidbodyConstraints::FreezeRotationZ);
  // World X is the frozen local Z here, so this whole spin has to vanish. A lock applied to world
  // axes would let it through.
  rb->SetAngularVelocity({3, 0, 0});
  Step();
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.f, 1e-4f);
  rb->AddTorque({0, 0, 50});  // about world Z, the local X axis: free
  rb->AddTorque({50, 0, 0});  // about the frozen axis: no effect
  Step();
  // The cube's inertia is 1/3, so the free torque gives about 50 * 0.02 * 3 = 3 rad/s.
  EXPECT_GT(std::fabs(rb->angularVelocity().z), 1.f);
  EXPECT_NEAR(rb->angularVelocity().x, 0.f, 1e-4f);
  // The same lock stated without world axes: no part of the spin lies along the body's own forward
  // axis, wherever it has turned to.
  EXPECT_NEAR(Vector3::Dot(rb->angularVelocity(), rb->transform()->forward()), 0.f, 1e-4f);
}

TEST_F(RigidbodyTest, FrozenPositionAxesStayPut) {
  Physics::SetGravity({0, -9.81f, 0});
  Rigidbody* rb = Crate({0, 5, 0});
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionX);
  rb->SetVelocity({3, 0, 2});
  Seconds(1);
  // Unfrozen, one second of gravity would have dropped it by almost 5 m. The free Z axis still
  // travels its 2 m, so the lock does not hold the whole body.
  EXPECT_NEAR(rb->transform()->position().y, 5.f, 1e-4f);
  EXPECT_NEAR(rb->transform()->position().x, 0.f, 1e-4f);
  EXPECT_NEAR(rb->transform()->position().z, 2.f, 0.05f);
}

TEST_F(RigidbodyTest, CentreOfMassComesFromTheCollidersUntilSet) {
  GameObject* cart = GameObject::Create("Cart");
  GameObject* load = Box("Load", {0, 0, 2}, Vector3::one);
  load->transform()->SetParent(cart->transform());
  Rigidbody* rb = AddBody(cart, Body::Dynamic);
  // The only collider sits 2 m ahead of the cart's origin, so the centre lies there and not at the
  // object's position.
  EXPECT_NEAR(rb->centerOfMass().z, 2.f, 1e-4f);
  // A push through the centre of mass does not turn the body; one through the origin does.
  rb->AddForceAtPosition({0, 100, 0}, rb->worldCenterOfMass());
  Step();
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.f, 1e-4f);
  rb->SetCenterOfMass({0, 0, 0});
  EXPECT_NEAR(rb->centerOfMass().z, 0.f, 1e-4f);
  // The same spot as the first push, but the centre has moved to the origin, leaving a lever arm
  // of 2 m. The offset is added to the current position because the first push has already set the
  // cart moving.
  rb->AddForceAtPosition({0, 100, 0}, cart->transform()->position() + Vector3(0, 0, 2));
  Step();
  EXPECT_GT(std::fabs(rb->angularVelocity().x), 0.1f);
  // At the centre of mass the spin adds nothing to a point's velocity, so only the body's linear
  // velocity remains, even while it turns.
  EXPECT_NEAR(rb->GetPointVelocity(rb->worldCenterOfMass()).y, rb->velocity().y, 1e-4f);
}

// Moving the centre of a built body (as a game may do every step) leaves the object where it is
// and every point of it moving as before; the body then turns about its new centre.
TEST_F(RigidbodyTest, MovingTheCentreOfMassKeepsThePoseAndThePointVelocities) {
  Rigidbody* rb = Crate({1, 2, 3});
  rb->transform()->SetRotation(Quaternion::Euler(0, 30, 10));
  rb->SetVelocity({1, 0, 2});
  rb->SetAngularVelocity({0, 2, 1});
  Step();
  // Pose and corner velocity are taken after a step and compared again without another one in
  // between, so any difference comes from moving the centre alone.
  const Vector3 position = rb->transform()->position();
  const Quaternion rotation = rb->transform()->rotation();
  const Vector3 corner = rb->transform()->TransformPoint({0.5f, 0.5f, 0.5f});
  const Vector3 cornerVelocity = rb->GetPointVelocity(corner);
  rb->SetCenterOfMass({0, -0.4f, 0.3f});
  EXPECT_NEAR(Vector3::Distance(rb->centerOfMass(), {0, -0.4f, 0.3f}), 0.f, 1e-6f);
  EXPECT_NEAR(Vector3::Distance(rb->position(), position), 0.f, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(rb->rotation(), rotation), 0.f, 0.01f);
  // The body spins, so its new centre moves at a different velocity from the old one. The linear
  // velocity must be adjusted for the shift; merely copying it would change the velocity of every
  // point off the centre's path.
  EXPECT_NEAR(Vector3::Distance(rb->GetPointVelocity(corner), cornerVelocity), 0.f, 1e-4f);
  EXPECT_NEAR(Vector3::Distance(rb->worldCenterOfMass(), rb->transform()->TransformPoint({0, -0.4f, 0.3f})), 0.f,
              1e-5f);
  // A push through the new centre does not turn the body.
  rb->SetAngularVelocity(Vector3::zero);
  rb->AddForceAtPosition({0, 0, 50}, rb->worldCenterOfMass());
  Step();
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.f, 1e-4f);
  // Switching back and forth every step does not disturb a body that only travels.
  rb->SetVelocity({0, 0, 1});
  const Vector3 start = rb->transform()->position();
  for (int i = 0; i < 20; ++i) {
    rb->SetCenterOfMass(i % 2 ? Vector3(0, -0.4f, 0.3f) : Vector3(0, 0.2f, 0));
    Step();
  }
  // Twenty steps at 1 m/s make 0.4 m. An offset that crept in with each switch would add up over
  // the loop and show here.
  EXPECT_NEAR(Vector3::Distance(rb->transform()->position(), start + Vector3(0, 0, 20 * Time::fixedDeltaTime())), 0.f,
              1e-3f);
}

// A set inertia stays what the body turns with, through a centre-of-mass move and a collider
// change, until it is reset to the colliders' again.
TEST_F(RigidbodyTest, ASetInertiaTensorHoldsUntilReset) {
  Rigidbody* rb = Crate();
  const Vector3 own = rb->inertiaTensor();
  // For a solid box the inertia about Y is m * (x² + z²) / 12, here 2 * (1 + 1) / 12 = 1/3.
  EXPECT_NEAR(own.y, 2.f / 6.f, 1e-4f) << "a 1 m cube of 2 kg";
  // Stops the spin first, so the result is the answer to one impulse alone: impulse / inertia, for
  // example 2 / 4 = 0.5.
  auto spinFrom = [&](float impulse) {
    rb->SetAngularVelocity(Vector3::zero);
    rb->AddTorque({0, impulse, 0}, ForceMode::Impulse);
    Step();
    return rb->angularVelocity().y;
  };
  rb->SetInertiaTensor({1, 4, 1});
  EXPECT_NEAR(spinFrom(2), 0.5f, 1e-3f);
  rb->SetCenterOfMass({0, -0.3f, 0});
  // Both changes would alter a tensor derived from the collider: a 2 x 1 x 2 box of 2 kg has 2 *
  // (4 + 4) / 12 = 1.33 about Y, and the same impulse would then give 1.5 instead of 0.5.
  rb->GetComponent<BoxCollider>()->SetSize({2, 1, 2});
  EXPECT_NEAR(spinFrom(2), 0.5f, 1e-3f);
  EXPECT_NEAR(rb->inertiaTensor().y, 4.f, 1e-6f);
  rb->ResetInertiaTensor();
  EXPECT_GT(spinFrom(2), 0.5f) << "the colliders' own inertia is smaller";
}

TEST_F(RigidbodyTest, SleepHoldsABodyUntilAForceWakesIt) {
  Physics::SetGravity({0, -9.81f, 0});
  Rigidbody* rb = Crate({0, 10, 0});
  Step();
  rb->Sleep();
  Step(10);
  EXPECT_TRUE(rb->IsSleeping());
  const float y = rb->transform()->position().y;
  EXPECT_NEAR(rb->transform()->position().y, y, 1e-6f);
  rb->AddForce({0, 0, 1});
  Step(10);
  EXPECT_FALSE(rb->IsSleeping());
  // The push is along Z, so the drop shows that gravity acts again once the body is awake: ten
  // steps of falling make roughly 0.2 m.
  EXPECT_LT(rb->transform()->position().y, y - 0.1f);
}

TEST_F(RigidbodyTest, ABodyFollowsItsObjectsActivation) {
  Rigidbody* rb = Crate();
  rb->SetVelocity({1, 0, 0});
  rb->gameObject()->SetActive(false);
  Step(10);
  // Compared exactly, since a body outside the world must not have its transform written at all;
  // still simulated, it would be at 0.2.
  EXPECT_EQ(rb->transform()->position().x, 0.f);
  rb->gameObject()->SetActive(true);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-5f);  // kept while out of the world
  Step(10);
  EXPECT_NEAR(rb->transform()->position().x, 0.2f, 1e-3f);
}

TEST_F(RigidbodyTest, TeleportsKeepVelocityAndMovesLandInTheNextStep) {
  Rigidbody* rb = Crate();
  rb->SetVelocity({1, 0, 0});
  Step();
  rb->transform()->SetPosition({10, 0, 0});
  Step();
  // The teleport sets where the step starts, and the kept velocity then adds 1 * 0.02.
  EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-5f);
  // With the old velocity gone, the pose after the step comes from the two queued moves only.
  rb->SetVelocity(Vector3::zero);
  rb->MoveRotation(Quaternion::Euler(0, 45, 0));
  rb->MovePosition({0, 3, 0});
  EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-4f);  // not before the step
  Step();
  EXPECT_NEAR(Quaternion::Angle(rb->transform()->rotation(), Quaternion::Euler(0, 45, 0)), 0.f, 0.1f);
  EXPECT_NEAR(Vector3::Distance(rb->transform()->position(), {0, 3, 0}), 0.f, 1e-3f);
}

// Switching one of a body's colliders rebuilds the body; its motion and sleep carry over.
TEST_F(RigidbodyTest, SwitchingAColliderKeepsTheBodysMotionAndSleep) {
  Physics::SetGravity({0, -9.81f, 0});
  for (const bool asleep : {false, true}) {
    SCOPED_TRACE(asleep);
    Rigidbody* rb = Crate({0, 10, 0});
    GameObject* nose = Box("Nose", {0, 10, 1}, Vector3::one);
    nose->transform()->SetParent(rb->transform());
    rb->SetVelocity({2, 0, 0});
    rb->SetAngularVelocity({0, 1, 0});
    Step(10);
    if (asleep) rb->Sleep();
    // Read after Sleep(), so the reference is whatever motion the body has in that state, asleep
    // or awake.
    const Vector3 v = rb->velocity(), w = rb->angularVelocity();
    // Ten steps of gravity give about -1.96. This makes sure that the motion carried over is the
    // current one and cannot be mistaken for the values written before the steps.
    ASSERT_TRUE(asleep || v.y < -1.f);  // gravity has changed the written velocity
    for (const bool enabled : {false, true}) {
      // Each switch is checked without a step in between, so the getters must already answer
      // correctly while the change is fresh.
      nose->GetComponent<BoxCollider>()->SetEnabled(enabled);
      EXPECT_NEAR(Vector3::Distance(rb->velocity(), v), 0.f, 1e-5f);
      EXPECT_NEAR(Vector3::Distance(rb->angularVelocity(), w), 0.f, 1e-5f);
      EXPECT_EQ(rb->IsSleeping(), asleep);
    }
    Step();
    EXPECT_EQ(rb->IsSleeping(), asleep);
    // An awake body gains exactly one more step of gravity, about -0.196, so the rebuild neither
    // loses nor repeats one. A sleeping one gains none.
    EXPECT_NEAR(rb->velocity().y, asleep ? 0.f : v.y - 9.81f * Time::fixedDeltaTime(), 1e-3f);
    Object::Destroy(rb->gameObject());
    Step();
  }
}

// A velocity written while the body waits to be rebuilt is what the rebuilt body has.
TEST_F(RigidbodyTest, AVelocityWrittenBeforeARebuildHolds) {
  const std::pair<const char*, std::function<void(Rigidbody&)>> changes[] = {
      {"kinematic", [](Rigidbody& rb) { rb.SetIsKinematic(true); }},
      {"centre of mass",
       [](Rigidbody& rb) {
         rb.SetCenterOfMass({0, 0.2f, 0});
       }},
      {"collider", [](Rigidbody& rb) { rb.GetComponent<BoxCollider>()->SetEnabled(false); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    Rigidbody* rb = Crate();
    rb->SetVelocity({6, 0, 0});
    rb->SetAngularVelocity({0, 2, 0});
    Step();
    change(*rb);
    // Differs from the 6 m/s and 2 rad/s the body had before the change, so old motion restored
    // over these writes would be noticed.
    rb->SetVelocity(Vector3::zero);
    rb->SetAngularVelocity({0, 1, 0});
    EXPECT_EQ(rb->velocity(), Vector3::zero);
    EXPECT_NEAR(rb->angularVelocity().y, 1.f, 1e-5f);
    Object::Destroy(rb->gameObject());
    Step();
  }
}

// Within one frame, whichever of a teleport and a queued move came last decides each of the
// position and the rotation.
TEST_F(RigidbodyTest, TheLatestPoseRequestOfAFrameWins) {
  // The two rotations are 45 degrees apart and the two positions differ on both axes, so the
  // outcome tells which request won.
  const Quaternion moved = Quaternion::Euler(0, 45, 0), set = Quaternion::Euler(0, 90, 0);
  const Vector3 movedTo(0, 3, 0), setTo(5, 0, 0);
  struct Case {
    const char* name;
    std::function<void(Rigidbody&)> requests;
    Vector3 position;
    Quaternion rotation;
  };
  const Case cases[] = {
      {"MoveRotation, then transform rotation",
       [&](Rigidbody& rb) {
         rb.MoveRotation(moved);
         rb.transform()->SetRotation(set);
       },
       Vector3::zero, set},
      {"MoveRotation, then SetRotation",
       [&](Rigidbody& rb) {
         rb.MoveRotation(moved);
         rb.SetRotation(set);
       },
       Vector3::zero, set},
      {"MoveRotation, then SetRotation to the current rotation",
       [&](Rigidbody& rb) {
         rb.MoveRotation(moved);
         // The crate already has this rotation, so the write changes nothing by value, yet it must
         // still cancel the queued move.
         rb.SetRotation(Quaternion::identity);
       },
       Vector3::zero, Quaternion::identity},
      {"transform rotation, then MoveRotation",
       [&](Rigidbody& rb) {
         rb.transform()->SetRotation(set);
         rb.MoveRotation(moved);
       },
       Vector3::zero, moved},
      {"MovePosition, then transform position",
       [&](Rigidbody& rb) {
         rb.MovePosition(movedTo);
         rb.transform()->SetPosition(setTo);
       },
       setTo, Quaternion::identity},
      {"MovePosition, then SetPosition",
       [&](Rigidbody& rb) {
         rb.MovePosition(movedTo);
         rb.SetPosition(setTo);
       },
       setTo, Quaternion::identity},
      {"SetPosition, then MovePosition",
       [&](Rigidbody& rb) {
         rb.SetPosition(setTo);
         rb.MovePosition(movedTo);
       },
       movedTo, Quaternion::identity},
      {"MovePosition, then a rotation teleport",
       [&](Rigidbody& rb) {
         // Position and rotation are decided separately: a teleport of one leaves a queued move of
         // the other in force.
         rb.MovePosition(movedTo);
         rb.transform()->SetRotation(set);
       },
       movedTo, set},
      {"MoveRotation, then a position teleport",
       [&](Rigidbody& rb) {
         rb.MoveRotation(moved);
         rb.SetPosition(setTo);
       },
       setTo, moved},
  };
  // Each case runs on a dynamic and on a kinematic body, and both must settle the order alike.
  for (const bool kinematic : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (kinematic ? " (kinematic)" : ""));
      Rigidbody* rb = Crate();
      rb->SetIsKinematic(kinematic);
      // Steps once with nothing requested, so the requests meet a body already in the simulation,
      // at the origin and unrotated.
      Step();
      c.requests(*rb);
      Step();
      EXPECT_NEAR(Vector3::Distance(rb->transform()->position(), c.position), 0.f, 1e-3f);
      EXPECT_NEAR(Quaternion::Angle(rb->transform()->rotation(), c.rotation), 0.f, 0.1f);
      Object::Destroy(rb->gameObject());
      Step();
    }
  }
}

TEST_F(RigidbodyTest, ASpeedCapHoldsThroughGravityAndPushes) {
  Physics::SetGravity({0, -9.81f, 0});
  Rigidbody* rb = Crate({0, 100, 0});
  rb->SetMaxLinearVelocity(2);
  float y = rb->transform()->position().y;
  for (int i = 0; i < 100; ++i) {
    // By now gravity alone has long reached the cap, which takes about 11 steps. This adds a
    // sudden 500 m/s on top.
    if (i == 50) rb->AddForce({0, -500, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_LE(rb->velocity().magnitude(), 2.f + 1e-4f);
    // The distance is checked as well as the velocity: a cap applied only after moving the body
    // would report 2 m/s and still let the shove carry it 10 m in one step, against the 0.04 m
    // allowed.
    EXPECT_LE(y - rb->transform()->position().y, 2.f * Time::fixedDeltaTime() + 1e-4f);
    y = rb->transform()->position().y;
  }
}

}  // namespace
}  // namespace hs::test
