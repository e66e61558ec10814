/*
 * Drives the ride's rule detector through a built scene: tests place a kinematic ride on a strip,
 * let simulated time pass, then read the detector's fields, its bars and its static counters.
 * Off-road seconds and wrong-way seconds build up from the ride's position and heading, while red
 * lights are raised directly as events. Wrong-way time and red lights both feed one violation
 * counter, which decides the police cars sent. Each test calls Load first, because the detector,
 * bars and cars exist only after it.
 */
#include "base/ComponentsControllerEvents.h"
#include "tests/law/LawScene.h"
#include "traffic/TrafficCollider.h"

namespace hs::game::test {
namespace {

class IllegalRideDetectionTest : public LawScene {
 protected:
  // The event's running total of raises; tests compare it with a value taken beforehand, so
  // earlier raises do not matter.
  uint64_t Failures() const { return IllegalRideDetection::OnOffRoadMissionFailed.raiseCount(); }
  uint64_t Increments() const { return IllegalRideDetection::OnTrafficCounterIncrement.raiseCount(); }
  // Raises the violation event by hand with no sender, so the scene needs no traffic light or
  // trigger.
  static void RedLight() { TrafficCollider::OnTrafficViolation.Raise(nullptr, EventArgs::Empty); }
};

TEST_F(IllegalRideDetectionTest, OffRoadTimeAddsUpOverGrassAndFootpathAndFailsOnceAtThirty) {
  Load();
  const uint64_t before = Failures();
  Place(kGrass, 0);
  Frames(1);
  Frames(1);
  EXPECT_TRUE(offRoadBar->isShown());
  EXPECT_FLOAT_EQ(offRoadBar->value(), 0);
  // The extra 0.05 s carries the count past its tenth whole second; 10 of 30 seconds fills the bar
  // to 33.33.
  Play(10.05f);
  EXPECT_EQ(detection->i, 10);
  EXPECT_NEAR(offRoadBar->value(), 33.33f, 0.01f);
  Play(10);
  EXPECT_EQ(detection->i, 20);
  // Back on the road the count pauses and keeps what it has.
  Place(kRoad, kLawfulYaw);
  Play(5);
  EXPECT_EQ(detection->i, 20);
  EXPECT_FALSE(offRoadBar->isShown());
  EXPECT_EQ(Failures(), before);
  Place(kFootpath, 0);
  // The 20 seconds from the grass carry over to the footpath: 9.5 more stay short of 30, and the
  // next second reaches it.
  Play(9.5f);
  EXPECT_EQ(Failures(), before);
  Play(1);
  EXPECT_EQ(Failures(), before + 1);
  EXPECT_FLOAT_EQ(offRoadBar->value(), 100);
  EXPECT_FALSE(IllegalRideDetection::offRoadNotFinned);
  Play(20);
  EXPECT_EQ(Failures(), before + 1);
  EXPECT_FALSE(offRoadBar->isShown());
}

TEST_F(IllegalRideDetectionTest, NothingIsTimedOutsideADelivery) {
  // Overrides the 1 that SetUp put there, and does so before Load so that the scene starts outside
  // a delivery.
  SetPickupAndEndPoints::missionStatus = 0;
  Load();
  Place(kGrass, 0);
  Play(3);
  EXPECT_EQ(detection->i, 0);
  Place(kRoad, kWrongYaw);
  Play(3);
  EXPECT_FLOAT_EQ(detection->time, 0);
  // The road layer under the wheel is still sampled here; only the timing is held back.
  EXPECT_EQ(IllegalRideDetection::roadTypeNum, 12);
}

// The lawful direction of each road layer, from the references as the city turns them: cat1Col
// and cat2Col face north (right axis east), cat3Col and cat4Col face west (right axis north).
TEST_F(IllegalRideDetectionTest, WrongWayFollowsTheReferenceForEachLayer) {
  Load();
  struct Case {
    int layer;
    float yaw;
    bool wrong;
  };
  // Yaw 90 heads along +x and 0 along +z. Layers 11 and 12 run opposite ways, so each yaw is
  // lawful on one and wrong on the other. On layer 12, 35 degrees off the opposing direction still
  // counts as wrong and 40 no longer does. Layer 10 has no lawful direction to break, so it is
  // never wrong.
  const Case cases[] = {
      {11, 90, false},      {11, 270, true}, {12, 90, true},   {12, 270, false}, {12, 90 + 35, true},
      {12, 90 + 40, false}, {13, 0, true},   {13, 180, false}, {14, 0, false},   {14, 180, true},
      {15, 270, true},      {16, 180, true}, {16, 0, false},   {10, 180, false},
  };
  for (const Case& c : cases) {
    const Vector3 heading = Quaternion::Euler(0, c.yaw, 0) * Vector3::forward;
    EXPECT_EQ(IllegalRideDetection::DotProduct(heading, detection->LawfulDirection(c.layer)), c.wrong)
        << "layer " << c.layer << " yaw " << c.yaw;
  }
}

TEST_F(IllegalRideDetectionTest, WrongWayTimeFallsBackWhenRidingLawfullyAndResumes) {
  Load();
  Place(kRoad, kWrongYaw);
  Play(6);
  EXPECT_TRUE(detection->isWrongDriving);
  EXPECT_NEAR(detection->time, 6, 0.05f);
  // The bar is full at ten seconds, so 6 seconds read 60.
  EXPECT_FLOAT_EQ(wrongWayBar->value(), 60);
  Place(kRoad, kLawfulYaw);
  Play(3.05f);
  EXPECT_FALSE(detection->isWrongDriving);
  EXPECT_NEAR(detection->time, 3, 0.05f);
  // Wrong again: the timer goes on from what is left.
  Place(kRoad, kWrongYaw);
  Frames(1);
  EXPECT_NEAR(detection->time, 3, 0.05f);
  EXPECT_FALSE(detection->isRoutineWrongRoadNegRuning);
  const uint64_t before = Increments();
  // About 3 s were left, so 6.7 more bring the timer to roughly 9.7, by which point the violation
  // has been counted. Starting again from 0 would not get there.
  Play(6.7f);
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 1);
  EXPECT_EQ(Increments(), before + 1);
  EXPECT_FALSE(detection->wrongRoadNotFinned);
  EXPECT_FALSE(wrongWayBar->isShown());
  // Longer than a whole ten-second run: a timer that started over would count a second violation
  // here.
  Play(12);
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 1);
}

TEST_F(IllegalRideDetectionTest, SixSecondsLawfulClearSixSecondsWrong) {
  Load();
  Place(kRoad, kWrongYaw);
  Play(6);
  Place(kRoad, kLawfulYaw);
  Play(6.2f);
  // Rounded because frame steps need not land exactly on 0; a small remainder either side passes.
  EXPECT_LE(Mathf::RoundToInt(detection->time), 0);
  EXPECT_FALSE(wrongWayBar->isShown());
  EXPECT_FALSE(detection->isRoutineWrongRoadNegRuning);
}

TEST_F(IllegalRideDetectionTest, ABriefWrongHeadingLeavesNoEmptyBarBehind) {
  Load();
  Place(kRoad, kWrongYaw);
  Play(0.2f);
  EXPECT_TRUE(wrongWayBar->isShown());
  Place(kRoad, kLawfulYaw);
  Play(0.1f);
  EXPECT_FALSE(wrongWayBar->isShown());
  // The bar is hidden by the rounded-down display, not by the timer: some time is still left when
  // it goes.
  EXPECT_GT(detection->time, 0);
}

TEST_F(IllegalRideDetectionTest, GrassHaltsTheWrongWayTimerWithoutLoweringIt) {
  Load();
  Place(kRoad, kWrongYaw);
  Play(4);
  Place(kGrass, kWrongYaw);
  Play(3);
  // Off the road the ride is not judged wrong, yet the 4 seconds stay, unlike on a lawful road,
  // where they would run down.
  EXPECT_FALSE(detection->isWrongDriving);
  EXPECT_NEAR(detection->time, 4, 0.05f);
}

// Which car of the category goes, by where the ride is and who already chases.
TEST_F(IllegalRideDetectionTest, DispatchSendsTheNearerOfTheFirstTwoCarsOrBoth) {
  struct Case {
    const char* what;
    float rideX;
    bool aAlreadyChasing;
    bool sendsA, sendsB;
  };
  // Car A stands at x = -5 and B at x = 5, in the same row. A ride at 8 is 3 from B and 13 from A
  // across the road, so B goes; at 0 they tie and A goes.
  const Case cases[] = {
      {"equally far: A", 0, false, true, false},
      {"B nearer", 8, false, false, true},
      {"A nearer", -8, false, true, false},
      {"A chasing: both", 8, true, true, true},
  };
  for (const Case& c : cases) {
    // The counter is static and outlives the scene, so each case clears it before loading to
    // expect exactly 1.
    IllegalRideDetection::trafficCounter = 0;
    Load();
    Place(c.rideX, kLawfulYaw);
    Play(0.1f);
    Car(2, 0)->isRuning = c.aAlreadyChasing;
    RedLight();
    EXPECT_EQ(IllegalRideDetection::trafficCounter, 1) << c.what;
    EXPECT_EQ(Car(2, 0)->isRuning, c.sendsA) << c.what;
    EXPECT_EQ(Car(2, 1)->isRuning, c.sendsB) << c.what;
    EXPECT_FALSE(Car(1, 0)->isRuning || Car(3, 0)->isRuning) << c.what;
  }
}

TEST_F(IllegalRideDetectionTest, TheThirdViolationSendsEveryCarAndAFourthChangesNothing) {
  Load();
  Play(0.1f);
  RedLight();
  RedLight();
  // Two violations leave category 6 parked, so the check after the third shows that it was the
  // third that sent everyone.
  EXPECT_FALSE(Car(6, 1)->isRuning);
  RedLight();
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 3);
  for (PoliceCarController* car : police) EXPECT_TRUE(car->isRuning);
  const uint64_t before = Increments();
  RedLight();
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 3);
  EXPECT_EQ(Increments(), before);
  Frames(1);
  // Reaching three also ends wrong-way timing, seen once the detector has run another frame.
  EXPECT_FALSE(detection->wrongRoadNotFinned);
}

TEST_F(IllegalRideDetectionTest, AViolationOffTheRoadLayersRaisesTheLevelButSendsNobody) {
  Load();
  Place(kGrass, 0);
  Play(0.1f);
  RedLight();
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 1);
  // Grass is on layer 0, which matches no police category.
  for (PoliceCarController* car : police) EXPECT_FALSE(car->isRuning);
}

// The kind of each counted violation is kept for the player: the wrong-way timer's own count
// is "Wrong way", any other a red light; an ignored report leaves it, a reset clears it.
TEST_F(IllegalRideDetectionTest, EachCountedViolationNamesItsKind) {
  Load();
  Place(kRoad, kWrongYaw);
  Play(10.2f);
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 1);
  EXPECT_EQ(IllegalRideDetection::lastViolation, IllegalRideDetection::kWrongWay);
  RedLight();
  EXPECT_EQ(IllegalRideDetection::lastViolation, IllegalRideDetection::kRedLight);
  // Without this reset the wrong-way timer, already used up above, could not count again below.
  ComponentsControllerEvents::OnResetEvent.Raise();
  EXPECT_EQ(IllegalRideDetection::lastViolation, "");
  // Two red lights leave room for one more violation, so the timer supplies the third and the last
  // red light is ignored.
  RedLight();
  RedLight();
  Play(10.2f);
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 3);
  EXPECT_EQ(IllegalRideDetection::lastViolation, IllegalRideDetection::kWrongWay);
  RedLight();
  EXPECT_EQ(IllegalRideDetection::lastViolation, IllegalRideDetection::kWrongWay);
}

TEST_F(IllegalRideDetectionTest, ResetClearsTheTimersCounterAndBars) {
  Load();
  Place(kGrass, 0);
  Play(3);
  RedLight();
  ComponentsControllerEvents::OnResetEvent.Raise();
  EXPECT_EQ(detection->i, 0);
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 0);
  EXPECT_FALSE(detection->isRoutineRuning);
  EXPECT_FALSE(offRoadBar->isShown());
  EXPECT_FLOAT_EQ(offRoadBar->value(), 0);
  // The ride is still on the grass: the count starts again from 0.
  Play(2.05f);
  EXPECT_EQ(detection->i, 2);
}

class ThinPoliceTest : public IllegalRideDetectionTest {
 protected:
  void SetUp() override {
    // Set before Load, since the scene builder reads it when placing the cars.
    policeCarsPerCategory = 1;
    IllegalRideDetectionTest::SetUp();
  }
};

TEST_F(ThinPoliceTest, ACategoryWithOneCarIsReportedAndItsCarStillSent) {
  Load();
  EXPECT_NE(Log::Joined().find("road category 2 has 1 police car(s)"), std::string::npos);
  Play(0.1f);
  RedLight();
  // With one car per category, index 1 is category 2's car; Car(2, 0) assumes two per category and
  // would give index 2, a category 3 car.
  EXPECT_TRUE(police[1]->isRuning);
}

class WheellessRideTest : public IllegalRideDetectionTest {};

TEST_F(WheellessRideTest, ARideWithoutAWheelIsReportedOnceAndCountsRedLights) {
  Load();
  // Cleared after Load, which hands the detector its wheel.
  detection->wheelCol = nullptr;
  Play(1);
  const std::string log = Log::Joined();
  const size_t first = log.find("gave no wheel");
  ASSERT_NE(first, std::string::npos);
  // One second spans many frames, so a report made on every frame would show up as a second match.
  EXPECT_EQ(log.find("gave no wheel", first + 1), std::string::npos);
  RedLight();
  EXPECT_EQ(IllegalRideDetection::trafficCounter, 1);
}

}  // namespace
}  // namespace hs::game::test
