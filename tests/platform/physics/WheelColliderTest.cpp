#include <cmath>
#include <vector>

#include "platform/physics/WheelCollider.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace hs::test {
namespace {

TEST(WheelFrictionCurveTest, PassesThroughItsPointsWithFlatTangents) {
  WheelFrictionCurve stiff = WheelFrictionCurve::Sideways();
  stiff.stiffness = 2;
  for (const WheelFrictionCurve& c : {WheelFrictionCurve::Forward(), WheelFrictionCurve::Sideways(), stiff}) {
    SCOPED_TRACE(c.extremumSlip + c.stiffness);
    const float s = c.stiffness;
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(c.extremumSlip), s * c.extremumValue);
    EXPECT_FLOAT_EQ(c.Evaluate(c.asymptoteSlip), s * c.asymptoteValue);
    EXPECT_FLOAT_EQ(c.Evaluate(3 * c.asymptoteSlip), s * c.asymptoteValue);
    EXPECT_NEAR(c.Slope(c.extremumSlip), 0, 1e-4f);
    EXPECT_NEAR(c.Slope(c.asymptoteSlip - 1e-4f), 0, 1e-2f);
    EXPECT_NEAR(c.Slope(0), s * 2 * c.extremumValue / c.extremumSlip, 1e-4f);
    // Between the points the curve moves monotonically from one value to the other.
    const float mid = c.Evaluate(0.5f * (c.extremumSlip + c.asymptoteSlip));
    EXPECT_LT(mid, s * c.extremumValue);
    EXPECT_GT(mid, s * c.asymptoteValue);
    EXPECT_NEAR(c.Slope(0.2f * c.extremumSlip),
                (c.Evaluate(0.2f * c.extremumSlip + 1e-3f) - c.Evaluate(0.2f * c.extremumSlip - 1e-3f)) / 2e-3f, 1e-2f);
  }
}

// A 1000 kg box on four wheels, on flat ground, its wheels' fully compressed centres at body height.
class VehicleTest : public PhysicsTest {
 protected:
  static constexpr float kMass = 1000, kSpring = 35000, kTravel = 0.3f, kTarget = 0.5f;

  Rigidbody* MakeCar(const Vector3& at) {
    Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
    GameObject* car = Box("Car", at, {1.6f, 0.5f, 4}, Body::Dynamic);
    auto* rb = car->GetComponent<Rigidbody>();
    rb->SetMass(kMass);
    for (Vector3 p :
         {Vector3(-0.8f, 0, 1.4f), Vector3(0.8f, 0, 1.4f), Vector3(-0.8f, 0, -1.4f), Vector3(0.8f, 0, -1.4f)})
      wheels.push_back(AddWheel(car, p));
    return rb;
  }
  WheelCollider* AddWheel(GameObject* vehicle, const Vector3& local, float radius = 0.35f) {
    GameObject* g = GameObject::Create("Wheel", vehicle->transform());
    g->transform()->SetLocalPosition(local);
    auto* w = g->AddComponent<WheelCollider>();
    w->SetRadius(radius);
    w->SetSuspensionDistance(kTravel);
    w->SetSuspensionSpring({kSpring, 4500, kTarget});
    return w;
  }
  void Motor(float torque, float brake = 0) {
    for (WheelCollider* w : wheels) {
      w->SetMotorTorque(torque);
      w->SetBrakeTorque(brake);
    }
  }

  std::vector<WheelCollider*> wheels;
};

// At the centre of the 400 m ground box and far out towards its edges.
TEST_F(VehicleTest, AParkedCarSettlesAtTheRestCompression) {
  for (const Vector3& at : {Vector3(0, 1, 0), Vector3(100, 1, 0), Vector3(150, 1, -150), Vector3(-190, 1, 60)}) {
    SCOPED_TRACE(at.ToString());
    GameObject* car = MakeCar(at)->gameObject();
    Seconds(4);
    const float expected = kTarget * kTravel + kMass * 9.81f / 4 / kSpring;
    for (WheelCollider* w : wheels) {
      EXPECT_TRUE(w->isGrounded());
      EXPECT_NEAR(w->compression(), expected, 0.004f);
      WheelHit hit;
      ASSERT_TRUE(w->GetGroundHit(hit));
      EXPECT_NEAR(hit.force, kMass * 9.81f / 4, 30.f);
      EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
      EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
      Vector3 pos;
      Quaternion rot;
      w->GetWorldPose(pos, rot);
      EXPECT_NEAR(pos.y, w->radius(), 0.01f);  // the drawn wheel stands on the ground
    }
    Object::Destroy(car);
    Object::Destroy(GameObject::Find("Ground"));
    wheels.clear();
    Step();
  }
}

TEST_F(VehicleTest, SlipIsNegativeWhileDrivingAndPositiveWhileBraking) {
  Rigidbody* car = MakeCar({0, 0.5f, 0});
  Seconds(1);
  Motor(600);
  Seconds(1);
  WheelHit hit;
  ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
  EXPECT_LT(hit.forwardSlip, 0);
  EXPECT_GT(wheels[0]->rpm(), 0);
  const float speed = Vector3::Dot(car->velocity(), Vector3::forward);
  EXPECT_GT(speed, 1.f);
  Motor(0, 4000);
  Step(5);
  ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
  EXPECT_GT(hit.forwardSlip, 0);
  Seconds(4);
  EXPECT_LT(car->velocity().magnitude(), 0.1f);
  EXPECT_NEAR(wheels[0]->rpm(), 0, 1.f);
}

// A car rolling straight on at `forward` m/s while sliding sideways at `sideways` m/s, for one
// step. The body's change of velocity gives the sum of the wheels' sideways forces.
struct SlideCase {
  float forward, sideways;
  bool linearRange;  // the slip stays below the curve's extremum
};

TEST_F(VehicleTest, SidewaysForcesAreTheCurvesValuesAtSpeedAndNeverTurnASlideAround) {
  for (const SlideCase& c : {SlideCase{11, 0.4f, true}, SlideCase{20, 1.5f, true}, SlideCase{11, 4, false},
                             SlideCase{0.2f, 0.5f, false}, SlideCase{0, 2, false}}) {
    SCOPED_TRACE(std::to_string(c.forward) + " m/s forward, " + std::to_string(c.sideways) + " sideways");
    Rigidbody* car = MakeCar({0, 1, 0});
    // Upright, so that no share of the suspension's push leans sideways into the figure.
    car->SetConstraints(RigidbodyConstraints::FreezeRotation);
    Seconds(1);
    const Vector3 slide(c.sideways, 0, c.forward);
    for (int i = 0; i < 20; ++i) {  // the free wheels spin up to the rolling speed
      car->SetVelocity(slide);
      car->SetAngularVelocity(Vector3::zero);
      Step();
    }
    car->SetVelocity(slide);
    car->SetAngularVelocity(Vector3::zero);
    Step();
    const float measured = (car->velocity().x - c.sideways) * kMass / Time::fixedDeltaTime();
    float curve = 0;
    for (WheelCollider* w : wheels) {
      WheelHit hit;
      ASSERT_TRUE(w->GetGroundHit(hit));
      if (c.linearRange) {
        EXPECT_LT(std::fabs(hit.sidewaysSlip), w->sidewaysFriction().extremumSlip);
      }
      curve -= std::copysign(w->sidewaysFriction().Evaluate(std::fabs(hit.sidewaysSlip)), hit.sidewaysSlip) * hit.force;
    }
    if (c.forward >= 1) {
      EXPECT_NEAR(measured, curve, 0.02f * std::fabs(curve));
    }
    // At a crawl the curves are steep: friction stops the slide, it does not throw it back.
    EXPECT_LT(measured, 0);
    EXPECT_GE(car->velocity().x, -0.01f);
    Object::Destroy(car->gameObject());
    Object::Destroy(GameObject::Find("Ground"));
    wheels.clear();
    Step();
  }
}

TEST_F(VehicleTest, AnAirborneWheelLeavesTheHitUntouched) {
  MakeCar({0, 20, 0});
  Step();
  WheelHit hit;
  hit.force = -7;
  EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
  EXPECT_EQ(hit.force, -7);
  EXPECT_FALSE(wheels[0]->isGrounded());
  EXPECT_EQ(wheels[0]->compression(), 0);
  wheels[0]->SetMotorTorque(100);
  Step(10);
  EXPECT_GT(wheels[0]->rpm(), 0);  // a free wheel spins up in the air
}

TEST_F(VehicleTest, ADisabledWheelNeitherCarriesNorReports) {
  MakeCar({0, 1, 0});
  Seconds(2);
  wheels[0]->SetEnabled(false);
  Step();
  WheelHit hit;
  EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
  EXPECT_FALSE(wheels[0]->isGrounded());
}

// A bike-like body on two in-line wheels stands only because its roll is frozen.
TEST_F(VehicleTest, ATwoWheelerWithFrozenRollDrivesSteersBrakesAndStaysUpright) {
  Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
  GameObject* bike = Box("Bike", {0, 0.6f, 0}, {0.4f, 0.6f, 1.8f}, Body::Dynamic);
  auto* rb = bike->GetComponent<Rigidbody>();
  rb->SetMass(200);
  rb->SetConstraints(RigidbodyConstraints::FreezeRotationZ);
  rb->SetCenterOfMass({0, -0.2f, 0});
  WheelCollider* front = AddWheel(bike, {0, -0.1f, 0.7f}, 0.3f);
  WheelCollider* rear = AddWheel(bike, {0, -0.1f, -0.7f}, 0.3f);
  for (WheelCollider* w : {front, rear}) w->SetSuspensionSpring({35000, 4000, 0.5f});
  float lowestUp = 1;
  auto ride = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Time::fixedDeltaTime()); ++i) {
      Step();
      lowestUp = std::min(lowestUp, bike->transform()->up().y);
    }
  };
  ride(1);
  rear->SetMotorTorque(200);
  ride(3);
  EXPECT_GT(rb->velocity().magnitude(), 3.f);
  EXPECT_NEAR(bike->transform()->forward().x, 0, 0.05f);
  front->SetSteerAngle(15);
  ride(2);
  EXPECT_GT(bike->transform()->forward().x, 0.3f);  // positive steer turns right
  front->SetSteerAngle(0);
  rear->SetMotorTorque(0);
  front->SetBrakeTorque(1500);
  rear->SetBrakeTorque(1500);
  ride(4);
  EXPECT_LT(rb->velocity().magnitude(), 0.2f);
  EXPECT_GT(lowestUp, 0.98f);
}

}  // namespace
}  // namespace hs::test
