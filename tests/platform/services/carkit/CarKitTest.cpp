#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/services/carkit/CarAIControl.h"
#include "platform/services/carkit/CarController.h"
#include "platform/services/carkit/WaypointCircuit.h"
#include "platform/services/carkit/WaypointProgressTracker.h"

namespace hs::test {
namespace {

// An AI car on a 160 m × 60 m loop of lane waypoints, starting at the first one.
class CarKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Shutdown();
    Log::SetEcho(false);
    Physics::ResetSettings();
    Engine::AddSystem(&physics_);
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 m thick, so a centre at y = -0.5 puts its top at y = 0, the height of the
    // waypoints.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({600, 1, 600});
    GameObject* route = GameObject::Create("Route");
    circuit = route->AddComponent<WaypointCircuit>();
    // The legs are 80, 80, 60 and 160 m, and the loop closes with another 60 m, so a lap is 440 m.
    circuit->SetPoints({{0, 0, 0}, {0, 0, 80}, {0, 0, 160}, {60, 0, 160}, {60, 0, 0}});
    GameObject* carObject = GameObject::Create("AICar");
    carObject->transform()->SetPosition({0, 0.6f, 0});
    car = CarController::Assemble(carObject, {});
    tracker = carObject->AddComponent<WaypointProgressTracker>();
    tracker->SetCircuit(circuit);
    ai = carObject->AddComponent<CarAIControl>();
    car->SetMaxSpeed(40);
  }
  void TearDown() override {
    Engine::Shutdown();
    // The engine holds a pointer to a member of this fixture, so it has to be unregistered before
    // the fixture is destroyed.
    Engine::RemoveSystem(&physics_);
    Log::SetEcho(true);
  }
  // Runs `seconds`, returning the highest speed (km/h) seen at any step.
  float Drive(float seconds) {
    float top = 0;
    // The count is cut to a whole number of frames: 12 s gives 600, and 0.02 s gives exactly one.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
      Engine::Frame(0.02f);
      top = std::max(top, car->currentSpeed());
    }
    return top;
  }

  WaypointCircuit* circuit = nullptr;
  CarController* car = nullptr;
  WaypointProgressTracker* tracker = nullptr;
  CarAIControl* ai = nullptr;

 private:
  PhysicsSystem physics_;
};

TEST_F(CarKitTest, TheCarHoldsItsTopSpeedWithoutEverExceedingIt) {
  EXPECT_LE(Drive(12), 40.f + 1e-3f);
  EXPECT_GT(car->currentSpeed(), 30.f);
  EXPECT_NEAR(car->transform()->position().x, 0, 1.5f);  // still on the first straight's lane
  car->SetMaxSpeed(15);
  // The car is still above 15 km/h when the cap drops. This single frame lets the new cap act, and
  // its top speed is left out of the check that follows.
  Drive(0.02f);
  EXPECT_LE(Drive(5), 15.f + 1e-3f);
  EXPECT_GT(car->currentSpeed(), 10.f);
}

TEST_F(CarKitTest, ItFollowsTheRouteRoundTheCorners) {
  Drive(40);
  // The first corner is 160 m along the route, so passing 200 m takes the tracker well into the
  // next leg.
  EXPECT_GT(tracker->progressDistance(), 200.f);
  // Wherever it is, it is close to the route.
  float nearest = 1e9f;
  // Samples the route at every metre. Taking off the 0.6 m starting height compares the car with
  // the waypoints at ground level.
  for (float d = 0; d < circuit->length(); d += 1)
    nearest = std::min(nearest, Vector3::Distance(circuit->GetRoutePoint(d).position,
                                                  car->transform()->position() - Vector3(0, 0.6f, 0)));
  EXPECT_LT(nearest, 4.f);
  // An up.y of 0.95 allows a tilt of about 18 degrees, so a car that has rolled over fails.
  EXPECT_GT(car->transform()->up().y, 0.95f);
}

TEST_F(CarKitTest, SwitchingDrivingOffBrakesTheCarToAStop) {
  Drive(6);
  // Without this, a car that never got going would pass the braking check below.
  ASSERT_GT(car->currentSpeed(), 25.f);
  ai->SetDriving(false);
  Drive(4);
  EXPECT_LT(car->currentSpeed(), 0.5f);
  const Vector3 stopped = car->transform()->position();
  Drive(3);
  EXPECT_LT(Vector3::Distance(car->transform()->position(), stopped), 0.1f);
  ai->SetDriving(true);
  Drive(3);
  EXPECT_GT(car->currentSpeed(), 15.f);
}

// A stop line's red light: driving on but the cap at 0 holds the car too.
TEST_F(CarKitTest, ATopSpeedOfZeroHoldsTheCar) {
  Drive(4);
  car->SetMaxSpeed(0);
  // The highest speed includes the frames spent braking, so it can't be expected to be 0; the
  // standstill is checked afterwards.
  EXPECT_LE(Drive(2), 40.f);
  EXPECT_EQ(car->currentSpeed(), 0.f);
}

TEST_F(CarKitTest, ResettingTheRouteStartsItOverFromTheFirstWaypoint) {
  Drive(25);
  ASSERT_GT(tracker->progressDistance(), 100.f);
  // What getting a stuck car going again does: back to its start, route from the beginning.
  car->body()->SetVelocity(Vector3::zero);
  car->transform()->SetPositionAndRotation({0, 0.6f, 0}, Quaternion::identity);
  tracker->Reset();
  // No frame runs between Reset and these checks, so Reset itself has to bring the target point
  // back to the first straight.
  EXPECT_EQ(tracker->progressDistance(), 0.f);
  EXPECT_LT(tracker->targetPoint().z, 20.f);
  EXPECT_NEAR(tracker->targetPoint().x, 0, 1e-3f);
  Drive(5);
  EXPECT_GT(car->transform()->position().z, 10.f);
  EXPECT_NEAR(car->transform()->position().x, 0, 1.5f);
}

// A car that leaves the player's sight goes on at the speed it had, both ways: a car that stopped
// dead there was taken for stuck and put back at its start.
TEST_F(CarKitTest, SwitchingToCheapDrivingAndBackKeepsTheSpeed) {
  Drive(8);
  const float before = car->currentSpeed();
  ASSERT_GT(before, 30.f);
  car->SetSimplified(true);
  EXPECT_NEAR(car->currentSpeed(), before, 1.f);
  const float z = car->transform()->position().z;
  Drive(0.5f);
  EXPECT_GT(car->transform()->position().z - z, 0.5f * before / 3.6f * 0.9f);
  const float gliding = car->currentSpeed();
  car->SetSimplified(false);
  EXPECT_NEAR(car->currentSpeed(), gliding, 1.f);
}

// A gliding car that ran into another body stays gliding until it is clear: turned solid inside
// the other, it was thrown on top of it or through the road.
TEST_F(CarKitTest, ACarGlidesOnWhileAnotherBodyStandsInsideIt) {
  car->SetSimplified(true);
  GameObject* other = GameObject::Create("OtherCar");
  other->transform()->SetPosition(car->transform()->position() + Vector3(0.5f, 0, 1.5f));
  other->AddComponent<BoxCollider>()->SetSize({1.8f, 1.4f, 4.2f});
  other->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Drive(0.04f);
  car->SetSimplified(false);
  EXPECT_TRUE(car->simplified());
  other->transform()->SetPosition(car->transform()->position() + Vector3(6, 0, 0));
  other->GetComponent<Rigidbody>()->SetPosition(other->transform()->position());
  Drive(0.04f);
  car->SetSimplified(false);
  EXPECT_FALSE(car->simplified());
}

TEST(WaypointCircuitTest, DistancesRunAlongTheWaypointsAndWrapOnALoop) {
  Engine::Shutdown();
  auto* c = GameObject::Create("Route")->AddComponent<WaypointCircuit>();
  c->SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
  // The closing side runs from (10, 0, 10) to the origin, which is the square root of 200, about
  // 14.142.
  EXPECT_NEAR(c->length(), 10 + 10 + 14.142f, 1e-3f);
  EXPECT_EQ(c->GetRoutePoint(5).position, Vector3(0, 0, 5));
  // Distance 15 uses up the 10 m first leg and goes 5 m into the second, which heads along +x.
  EXPECT_EQ(c->GetRoutePoint(15).position, Vector3(5, 0, 10));
  EXPECT_EQ(c->GetRoutePoint(15).direction, Vector3::right);
  EXPECT_LT(Vector3::Distance(c->GetRoutePoint(c->length() + 5).position, Vector3(0, 0, 5)), 1e-3f);
  c->SetLoop(false);
  EXPECT_NEAR(c->length(), 20.f, 1e-4f);
  // Without the loop there is nothing to wrap to, so 50 on a 20 m route stays at the last
  // waypoint.
  EXPECT_EQ(c->GetRoutePoint(50).position, Vector3(10, 0, 10));
  Engine::Shutdown();
}

}  // namespace
}  // namespace hs::test
