/*
 * Checks what a stop line does to the ride and to AI cars. The tests call the trigger callbacks
 * directly instead of moving bodies through the line, and set the shared red flags and mission
 * status by hand. Violations are read from the static event's running raise count, so a test
 * compares it with a value taken earlier. For AI cars the tests read the driving switch and the
 * speed cap after a contact.
 */
#include <vector>

#include "base/Constants.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/carkit/CarAIControl.h"
#include "platform/services/carkit/CarController.h"
#include "tests/traffic/TrafficFixture.h"
#include "traffic/TrafficCollider.h"

namespace hs::game::test {
namespace {

class StopLineTest : public TrafficFixture {
 protected:
  void SetUp() override {
    TrafficFixture::SetUp();
    // The lists of lines that have already reported are static, so entries would outlive a test
    // and silence or miscount later ones.
    for (int k = 1; k <= 4; ++k) TrafficController::CategoryList(k)->clear();
    ride = Tagged("Bike", "Vehicle");
  }
  static TrafficCollider* StopLine(const std::string& name, const std::string& tag) {
    GameObject* g = GameObject::Create(name);
    if (!tag.empty()) g->SetTag(tag);
    g->AddComponent<BoxCollider>()->SetIsTrigger(true);
    return g->AddComponent<TrafficCollider>();
  }
  static Collider* Tagged(const std::string& name, const std::string& tag) {
    GameObject* g = GameObject::Create(name);
    g->SetTag(tag);
    return g->AddComponent<BoxCollider>();
  }
  static uint64_t Reports() { return TrafficCollider::OnTrafficViolation.raiseCount(); }
  // The ride stays in the trigger for a few physics steps.
  static void Cross(TrafficCollider* line, Collider* other, int steps = 3) {
    // One enter and steps - 1 stays: the default of 3 gives one enter and two stays.
    line->OnTriggerEnter(other);
    for (int i = 1; i < steps; ++i) line->OnTriggerStay(other);
  }
  Collider* ride = nullptr;
};

TEST_F(StopLineTest, CrossingOnRedWhileDeliveringReportsOncePerStopLineAndRedPhase) {
  TrafficCollider* first = StopLine("StopLineA", "Cat2Col");
  TrafficCollider* second = StopLine("StopLineB", "Cat2Col");
  // Start must run first, as it reads the tag; until then the line has no category and ignores
  // contacts.
  Frames(1);
  SetPickupAndEndPoints::missionStatus = 1;
  // Inside on green, then the lamps turn red: reported on the next step, and only once.
  Cross(first, ride);
  const uint64_t before = Reports();
  EXPECT_EQ(Reports() - before, 0u);
  IndividualLightController::cat2RedLightIsOn = true;
  Cross(first, ride, 10);
  EXPECT_EQ(Reports() - before, 1u);
  Cross(first, ride);
  EXPECT_EQ(Reports() - before, 1u);
  // Another stop line of the category in the same red phase is a second run.
  Cross(second, ride);
  EXPECT_EQ(Reports() - before, 2u);
  EXPECT_EQ(TrafficController::cat2Gobj.size(), 2u);
  // Once the category has been green again, the first line reports again.
  TrafficController::cat2Gobj.clear();
  // The red flag is still set, so it is the emptied list alone that allows the new report.
  Cross(first, ride);
  EXPECT_EQ(Reports() - before, 3u);
}

TEST_F(StopLineTest, NothingIsReportedOutsideADeliveryOnYellowOrGreenOrWithoutACategory) {
  struct Row {
    const char* what;
    const char* tag;
    int missionStatus;
    bool red;
  };
  // Each row fails one check: the first the mission status, the second the red flag, the last two
  // the category, since a stop line needs the tag Cat3Col and Cat3 does not match it.
  const std::vector<Row> rows = {
      {"no delivery, red", "Cat3Col", 0, true},
      {"delivering, yellow or green", "Cat3Col", 1, false},
      {"delivering, red, untagged", "", 1, true},
      {"delivering, red, light tag", "Cat3", 1, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TrafficCollider* line = StopLine("StopLine", row.tag);
    Frames(1);
    SetPickupAndEndPoints::missionStatus = row.missionStatus;
    IndividualLightController::cat3RedLightIsOn = row.red;
    const uint64_t before = Reports();
    Cross(line, ride);
    EXPECT_EQ(Reports(), before);
    EXPECT_TRUE(TrafficController::cat3Gobj.empty());
  }
}

class AICarAtStopLineTest : public StopLineTest {
 protected:
  void SetUp() override {
    StopLineTest::SetUp();
    GameObject* g = GameObject::Create("AICar");
    g->SetTag("AIVehicle");
    car = CarController::Assemble(g, {});
    driver = g->AddComponent<CarAIControl>();
    g->GetComponent<Rigidbody>()->SetUseGravity(false);
    body = g->GetComponent<Collider>();
    line = StopLine("StopLine", "Cat4Col");
    Frames(1);
  }
  CarController* car = nullptr;
  CarAIControl* driver = nullptr;
  Collider* body = nullptr;
  TrafficCollider* line = nullptr;
};

TEST_F(AICarAtStopLineTest, ACarHeldAtRedRestartsWithASecondAtCapZeroThenEightCapsOneAFrame) {
  IndividualLightController::cat4RedLightIsOn = true;
  Cross(line, body);
  EXPECT_FALSE(driver->driving());
  EXPECT_EQ(car->maxSpeed(), Constants::aiVehicleLowSpeed);
  IndividualLightController::cat4RedLightIsOn = false;
  // The car stays inside: every physics step reports it again, which starts no second ramp.
  std::vector<float> caps;
  for (int i = 0; i < 80; ++i) {
    line->OnTriggerStay(body);
    // The routine runs up to its first wait inside the call, so driving is already on before a
    // frame passes.
    if (i == 0) {
      EXPECT_TRUE(driver->driving());
    }
    caps.push_back(car->maxSpeed());
    Frames(1);
  }
  std::vector<float> ramp;
  int zeroFrames = 0;
  for (float c : caps) {
    // Leading zeros count as the waiting second; afterwards only changes are kept, so a cap
    // falling back to 0 would show up as an extra entry.
    if (c == 0 && ramp.empty())
      ++zeroFrames;
    else if (ramp.empty() || c != ramp.back())
      ramp.push_back(c);
  }
  EXPECT_NEAR(zeroFrames * kDt, 1.f, 2 * kDt);
  EXPECT_EQ(ramp, (std::vector<float>{5, 10, 15, 20, 25, 30, 35, 40}));
  // Eight frames from the first step of the ramp to the full cap.
  const auto firstStep = caps.begin() + zeroFrames;
  // The ramp list drops repeats and cannot show timing, so these checks use the raw samples: 5 at
  // firstStep, 35 six frames later and 40 after seven.
  EXPECT_EQ(*(firstStep + 7), 40.f);
  EXPECT_EQ(*(firstStep + 6), 35.f);
}

TEST_F(AICarAtStopLineTest, TurningRedAgainDuringTheRampStopsTheCarAtOnce) {
  driver->SetDriving(false);
  Cross(line, body);  // green, not driving: the ramp starts
  // 55 frames: about 50 for the one-second wait, then a few of the eight-step ramp, so the red
  // comes while it is still running.
  Seconds(1.1f);
  IndividualLightController::cat4RedLightIsOn = true;
  line->OnTriggerStay(body);
  EXPECT_FALSE(driver->driving());
  EXPECT_EQ(car->maxSpeed(), 0.f);
  Frames(10);
  EXPECT_FALSE(driver->driving());
}

}  // namespace
}  // namespace hs::game::test
