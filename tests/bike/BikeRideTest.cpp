/*
 * Rides the built bike through whole manoeuvres and checks the outcome within tolerances: pulling
 * away, braking, turning, landing, being placed by another component and being given odd gears.
 * The tests set the throttle and steering with Ride, or force a speed with Drag, let frames pass,
 * then read the controller, the rigidbody and the drawn parts. Where a state depends on the bike
 * standing or rolling, the order of these steps matters.
 */
#include <cmath>

#include "bike/BikeGearbox.h"
#include "tests/bike/BikeScene.h"

namespace hs::game::test {
namespace {

using BikeRideTest = BikeScene;

// Parks the bike once from its frame update, after the bike's own update, as a game routine does.
class Parker : public Behaviour {
  // The test creates this after the scene has loaded and arms it for a single use, so a placement
  // that the bike undoes later is not written again and the check fails.
  HS_COMPONENT(Parker)

 public:
  Ref<Transform> bike;
  bool armed = false;
  void Update() override {
    if (!armed) return;
    armed = false;
    bike->SetPosition(bike->position() + Vector3(5, 0, 0));
    bike->SetRotation(Quaternion::Euler(0, -90, 0));
  }
  static void Describe(TypeBuilder<Parker>&) {}
};

// Euler angles come back as 0 to 360, so a tilt of one degree to the other side may read 359.
// DeltaAngle turns that into -1, which a tolerance around 0 accepts.
float Roll(const Rigidbody* body) { return Mathf::DeltaAngle(0, body->rotation().eulerAngles().z); }

TEST_F(BikeRideTest, PullsAwayShiftsUpTopsOutAndBrakesToAStop) {
  Load();
  Run(0.5f);
  ASSERT_EQ(bike->currentGear, 0);
  Ride(1);
  Frame();
  EXPECT_EQ(bike->currentGear, 1) << "opening the throttle at a standstill picks gear 1 at once";

  // RunUntil returns about the limit when the speed is not reached, so a limit of 10 s against a
  // bound of 6 s also catches a bike that doesn't get there.
  EXPECT_LT(RunUntil([&] { return Speed() >= 15; }, 10), 6.f) << "pulls away briskly";
  EXPECT_GE(bike->currentGear, 3);
  Run(15);
  EXPECT_EQ(bike->currentGear, 5);
  EXPECT_NEAR(Speed(), 30, 2.5f) << "tops out near 30 m/s";
  EXPECT_NEAR(bike->speed, Speed() * kSpeedUnits, 0.5f);
  EXPECT_NEAR(Roll(body), 0, 0.5f);

  Ride(-1);
  const float from = body->position().z;
  EXPECT_LT(RunUntil([&] { return Speed() < 0.5f; }, 10), 6.f) << "brakes hard";
  // Stopping from 30 m/s within 90 m takes a mean deceleration of at least 30 * 30 / (2 * 90) = 5
  // m/s².
  EXPECT_LT(body->position().z - from, 90.f);
  EXPECT_NEAR(Roll(body), 0, 0.5f);

  // At a standstill pulling back selects reverse and drives backwards.
  Run(1);
  // Reverse is gear 0 too, so Backward is what tells it from standing in neutral. The pull from
  // Ride(-1) is still held here.
  EXPECT_EQ(bike->currentGear, 0);
  EXPECT_TRUE(bike->Backward);
  EXPECT_LT(body->velocity().z, -0.5f);
}

TEST_F(BikeRideTest, LeansIntoATurnWithoutTippingOver) {
  Load();
  Ride(1);
  RunUntil([&] { return Speed() >= 15; }, 10);
  const float yaw = body->rotation().eulerAngles().y;
  Ride(0.6f, 1);
  Run(1.5f);
  EXPECT_GT(Mathf::DeltaAngle(yaw, body->rotation().eulerAngles().y), 15.f) << "turns right";
  EXPECT_LT(bike->MotorRotation, -10.f) << "the drawn body leans into the turn";
  EXPECT_LT(bike->wheels[0].collider->steerAngle(), 0.8f * bike->bikeSetting.maxSteerAngle)
      << "steering narrows with speed";
  EXPECT_NEAR(Roll(body), 0, 1.f) << "the body itself stays upright";
  // A local angle above 180 stands for a negative one: a lean of -10 reads as 350.
  EXPECT_GT(bike->bikeSetting.MainBody->localEulerAngles().z, 180.f);
}

TEST_F(BikeRideTest, TheDrawnWheelsStandOnTheGroundAndHangInTheAir) {
  Load();
  Run(1);
  for (const WheelComponent& w : bike->wheels) EXPECT_NEAR(w.wheel->position().y, w.collider->radius(), 0.02f);
  body->SetPosition(body->position() + Vector3(0, 1.5f, 0));
  body->SetVelocity(Vector3::zero);
  // Two steps let the wheels notice that they have left the ground before the fall is measured.
  // With frames of one fixed step, the change in velocity divided by that step is the downward
  // acceleration.
  Frame(Time::fixedDeltaTime());
  Frame(Time::fixedDeltaTime());
  const float before = body->velocity().y;
  Frame(Time::fixedDeltaTime());
  const float fall = (before - body->velocity().y) / Time::fixedDeltaTime();
  EXPECT_GT(fall, 2 * 9.81f) << "pulled down hard while both wheels are off the ground";
  EXPECT_EQ(body->centerOfMass(), Vector3(0, 0.2f, 0));
  EXPECT_FALSE(bike->grounded);
  for (const WheelComponent& w : bike->wheels)
    EXPECT_FLOAT_EQ(w.axle->localPosition().y, w.startPos.y - bike->bikeWheels.setting.Distance);
  Run(2);
  EXPECT_FALSE(BikeControl::iscrash);
  EXPECT_TRUE(bike->grounded);
  EXPECT_EQ(body->centerOfMass(), bike->bikeSetting.shiftCentre);
  EXPECT_NEAR(Roll(body), 0, 0.5f);
}

TEST_F(BikeRideTest, APlacementWrittenLaterInTheFrameStays) {
  Load();
  Run(1);
  auto* parker = GameObject::Create("Parker")->AddComponent<Parker>();
  parker->bike = bike->transform();
  parker->armed = true;
  Run(0.5f);
  // The -90 degrees written by Parker read back as 270. Looking at the rigidbody half a second
  // later shows that the placement reached the physics and was kept.
  EXPECT_NEAR(body->rotation().eulerAngles().y, 270, 1);
}

TEST_F(BikeRideTest, AboveTheTopSpeedTheDrivenWheelIsBrakedInsteadOfDriven) {
  Load();
  Ride(1);
  // Opening the throttle at a standstill selects gear 1, so that frame has to pass before gear 5
  // is written. The drag at 35 m/s is then above the top speed of about 30.
  Frame();
  bike->currentGear = 5;
  Drag(35, 0.5f, [] { return false; });
  WheelCollider* rear = bike->wheels[1].collider;
  EXPECT_EQ(rear->motorTorque(), 0);
  EXPECT_EQ(rear->brakeTorque(), 2000);
}

TEST_F(BikeRideTest, BrakeLightsGlowAtAStandstillAndDimWhileRiding) {
  Load();
  Run(1);
  Light* light = bike->bikeLights.brakeLights[0];
  EXPECT_GT(light->intensity(), 7.5f);
  Ride(1);
  RunUntil([&] { return Speed() >= 5; }, 10);
  Run(1);
  EXPECT_LT(light->intensity(), 0.5f);
}

TEST_F(BikeRideTest, AGearWrittenOutsideTheTableDrivesAsTheNearestGear) {
  // One value lies below the table, one just past the top gear 5 and one far outside. Automatic
  // shifting is off, so the bike doesn't replace the written gear by its own choice.
  for (const int gear : {-4, 6, 1 << 30}) {
    SCOPED_TRACE(gear);
    Load();
    bike->bikeSetting.automaticGear = false;
    bike->NeutralGear = false;
    Ride(1);
    bike->currentGear = gear;
    Run(1);
    // The upper bound alone would let minus infinity through, so finiteness is checked as well.
    EXPECT_TRUE(std::isfinite(bike->motorRPM));
    EXPECT_LE(bike->motorRPM, BikeGearbox::kMaxRPM);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace hs::game::test
