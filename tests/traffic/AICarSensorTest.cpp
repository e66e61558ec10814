#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/carkit/CarAIControl.h"
#include "platform/services/carkit/CarController.h"
#include "platform/services/carkit/WaypointCircuit.h"
#include "platform/services/carkit/WaypointProgressTracker.h"
#include "tests/traffic/TrafficFixture.h"
#include "traffic/AICarCollisionDetection.h"

namespace hs::game::test {
namespace {

// An AI car floating without gravity (its speed is whatever the test gives it), with its sensor.
class AICarSensorTest : public TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    GameObject* g = GameObject::Create("AICar");
    // Placed before the first frame, because the sensor takes its remembered start from the
    // position it finds then.
    g->transform()->SetPosition(start);
    car = CarController::Assemble(g, {});
    auto* route = g->AddComponent<WaypointCircuit>();
    route->SetPoints({start, start + Vector3(0, 0, 100), start + Vector3(50, 0, 100)});
    tracker = g->AddComponent<WaypointProgressTracker>();
    tracker->SetCircuit(route);
    driver = g->AddComponent<CarAIControl>();
    body = g->GetComponent<Rigidbody>();
    // Nothing holds the car up in this scene, so with gravity it would fall and gain a speed the
    // test did not give it.
    body->SetUseGravity(false);
    GameObject* s = GameObject::Create("Sensor", g->transform());
    s->AddComponent<BoxCollider>()->SetIsTrigger(true);
    sensor = s->AddComponent<AICarCollisionDetection>();
    sensor->car = g;
    Frames(1);
  }
  static Collider* Tagged(const std::string& name, const std::string& tag) {
    GameObject* g = GameObject::Create(name);
    g->SetTag(tag);
    return g->AddComponent<BoxCollider>();
  }
  // Moves the car away from its start at `speed` m/s.
  void Drift(float speed) {
    // 30 units from the start, far enough that a car sent back cannot be confused with one left
    // alone.
    body->SetPosition(start + Vector3(0, 0, 30));
    body->SetVelocity(Vector3(0, 0, speed));
  }

  const Vector3 start{5, 2, -20};
  CarController* car = nullptr;
  CarAIControl* driver = nullptr;
  Rigidbody* body = nullptr;
  WaypointProgressTracker* tracker = nullptr;
  AICarCollisionDetection* sensor = nullptr;
};

TEST_F(AICarSensorTest, TheSensorTagsItselfAndRemembersTheStart) {
  EXPECT_EQ(sensor->tag(), "AIVehicle");
  EXPECT_EQ(sensor->initPosition, start);
  EXPECT_TRUE(sensor->carController && sensor->carAIControl && sensor->rb);
}

TEST_F(AICarSensorTest, AStuckCarIsSentBackOnlyWhenDrivingUnheldAndSlowerThanOneUnitASecond) {
  struct Row {
    const char* what;
    float speed;
    float cap;
    bool driving;
    bool sentBack;
  };
  // The speed is cut to a whole number before it is judged: 0.9 becomes 0 and counts as stuck,
  // while 1.0 stays 1 and does not. A cap of zero or a driver switched off marks a car that is
  // held on purpose, so it is left where it is.
  const std::vector<Row> rows = {
      {"crawling at 0.9", 0.9f, 40, true, true},
      {"at 1.0", 1.0f, 40, true, false},
      {"standing", 0, 25, true, true},
      {"held at the low cap", 0, 0, true, false},
      {"held with driving off", 0, 40, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Position, speed, cap and driving state are all set again for each row, so no row depends on
    // how the one before it ended.
    Drift(row.speed);
    car->SetMaxSpeed(row.cap);
    driver->SetDriving(row.driving);
    sensor->CheckPosition();
    EXPECT_EQ(sensor->distance, static_cast<int>(row.speed));
    const bool back = Vector3::Distance(car->transform()->position(), start) < 0.01f;
    EXPECT_EQ(back, row.sentBack);
    if (!row.sentBack) continue;
    // Going back also restarts the route progress; otherwise the car would stand at its start
    // while its tracker still aimed further along the route.
    EXPECT_EQ(tracker->progressDistance(), 0.f);
    EXPECT_TRUE(driver->driving());
    // The car is put down with a cap of zero and gets 40 back within 1.3 seconds. That is a fixed
    // value, not the earlier cap: the row that began with 25 ends at 40 as well.
    EXPECT_EQ(car->maxSpeed(), 0.f);
    Seconds(1.3f);
    EXPECT_EQ(car->maxSpeed(), 40.f);
  }
}

TEST_F(AICarSensorTest, TheCheckComesEveryTenSecondsAndACarHeldAtTheLowCapWaitsForEver) {
  sensor->StopAIVehicles();
  sensor->carAIControl->SetDriving(true);  // as a stop line's routine leaves it in its first second
  Drift(0);
  Seconds(60);
  EXPECT_GT(Vector3::Distance(car->transform()->position(), start), 1.f);
  car->SetMaxSpeed(40);
  Drift(0);
  sensor->time = 0;
  sensor->stillTime = 0;  // the standstill watch needs a whole cycle; the check comes first
  Seconds(9.9f);
  EXPECT_GT(Vector3::Distance(car->transform()->position(), start), 1.f);
  Seconds(0.2f);
  EXPECT_LT(Vector3::Distance(car->transform()->position(), start), 0.01f);
}

// A car jammed at a stop line whose light is green while no check falls: the periodic checks land
// in its red (the cap low) every time, so only its standstill over a whole cycle returns it.
TEST_F(AICarSensorTest, ACarJammedThroughItsGreenIsReturnedAfterACycleAndOneWaitingAtRedNever) {
  Drift(0);
  sensor->time = 0;
  auto light = [&](bool green, float seconds) {
    car->SetMaxSpeed(green ? 40.f : 0.f);
    driver->SetDriving(green);
    body->SetVelocity(Vector3::zero);
    Seconds(seconds);
  };
  // Red through two whole cycles: waiting, never returned.
  for (int cycle = 0; cycle < 2; ++cycle) light(false, 20);
  EXPECT_EQ(sensor->returns, 0);
  // Red at every tenth second, green for three seconds between, never moving.
  sensor->time = 0;
  light(false, 10.5f);
  light(true, 3);
  light(false, 7);
  EXPECT_EQ(sensor->returns, 1);
  EXPECT_LT(Vector3::Distance(car->transform()->position(), start), 0.01f);
}

TEST_F(AICarSensorTest, AStuckCarWaitsUntilNoOtherBodyStandsOnItsStart) {
  // Another car parked across the start: putting the stuck car down there would leave the two
  // bodies inside each other, and the push apart would drive one of them down through the road.
  GameObject* other = GameObject::Create("OtherCar");
  // Half a unit aside and one and a half ahead, so the two bodies would overlap if the stuck car
  // were put on its start.
  other->transform()->SetPosition(start + Vector3(0.5f, 0, 1.5f));
  CarController::Assemble(other, {})->body()->SetUseGravity(false);
  Frames(1);
  Drift(0);
  sensor->CheckPosition();
  EXPECT_GT(Vector3::Distance(car->transform()->position(), start), 1.f);
  // A refused return changes nothing: driving and the cap stay as they were, so the car still
  // counts as stuck at the next check.
  EXPECT_TRUE(driver->driving());
  EXPECT_EQ(car->maxSpeed(), 40.f);
  // Once the other car has gone the next check sends it back.
  other->GetComponent<Rigidbody>()->SetPosition(start + Vector3(0, 0, 6));
  Frames(1);
  Drift(0);
  sensor->CheckPosition();
  EXPECT_LT(Vector3::Distance(car->transform()->position(), start), 0.01f);
}

TEST_F(AICarSensorTest, TheCarStopsForWhatComesInAndStartsWhenOneOfTwoLeaves) {
  Collider* player = Tagged("Walker", "Player");
  Collider* bike = Tagged("Bike", "Vehicle");
  Collider* stranger = Tagged("Pedestrian", "Untagged");
  sensor->OnTriggerEnter(stranger);
  EXPECT_TRUE(driver->driving());
  // A parked or chasing police car is a car ahead like any other.
  Collider* police = Tagged("Police", "Cat4PoliceCar");
  sensor->OnTriggerEnter(police);
  EXPECT_FALSE(driver->driving());
  sensor->OnTriggerExit(police);
  Seconds(1.3f);
  sensor->OnTriggerEnter(player);
  sensor->OnTriggerEnter(bike);
  EXPECT_FALSE(driver->driving());
  EXPECT_EQ(car->maxSpeed(), 0.f);
  sensor->OnTriggerExit(player);
  EXPECT_TRUE(driver->driving());
  Seconds(1.3f);
  EXPECT_EQ(car->maxSpeed(), 40.f);
}

}  // namespace
}  // namespace hs::game::test
