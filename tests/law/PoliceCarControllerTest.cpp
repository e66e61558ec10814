/*
 * Puts the ride or a walker in contact with police cars and checks when a catch is raised, then
 * checks how cars are sent out, sounded and parked again. Tests control the cars through static
 * state (wanted counter, mission status, player transform) and each car's isRuning flag, then run
 * frames so the cars can react. Catches are counted as a difference, because the event's raise
 * count keeps growing.
 */
#include "base/ComponentsControllerEvents.h"
#include "tests/law/LawScene.h"

namespace hs::game::test {
namespace {

class PoliceCarControllerTest : public LawScene {
 protected:
  uint64_t Catches() const { return PoliceCarController::OnPoliceCaught.raiseCount(); }
};

// A ride coasting into a parked car's catch volume at a given speed.
TEST_F(PoliceCarControllerTest, ARideIsCaughtOnlyWhenSlowerThanTen) {
  struct Case {
    float speed;
    bool caught;
  };
  for (const Case c : {Case{12, false}, Case{9, true}}) {
    Load();
    IllegalRideDetection::trafficCounter = 1;
    PoliceCarController* car = Car(1, 0);
    const Vector3 at = car->transform()->position();
    // A kinematic body would ignore the velocity set below, and gravity would pull the ride down
    // on its way to the car.
    rideBody->SetIsKinematic(false);
    rideBody->SetUseGravity(false);
    rideBody->SetPosition({at.x, 0, at.z - 4.5f});
    rideBody->SetVelocity({0, 0, c.speed});
    const uint64_t before = Catches();
    // In 0.3 seconds the ride covers 3.6 units at speed 12 and 2.7 at speed 9, both short of the
    // 4.5 between the two positions, so the touch comes from the extents of the colliders.
    Play(0.3f);
    EXPECT_EQ(Catches() - before, c.caught ? 1u : 0u) << c.speed;
    EXPECT_EQ(car->isResetCalled, c.caught) << c.speed;
    EXPECT_EQ(PoliceCarController::isMissionAborted, c.caught) << c.speed;
    // The flag is static, so it is put back by hand before the next case.
    PoliceCarController::isMissionAborted = false;
  }
}

TEST_F(PoliceCarControllerTest, ThePlayerOnFootIsCaughtAtAnyTouchOnce) {
  Load();
  GameObject* walker = GameObject::Create("Walker");
  walker->SetTag("Player");
  auto* feet = walker->AddComponent<Rigidbody>();
  feet->SetIsKinematic(true);
  walker->AddComponent<BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
  PoliceCarController* car = Car(1, 0);
  const Vector3 at = car->transform()->position();
  walker->transform()->SetPosition({at.x + 6, at.y, at.z});
  PoliceCarController::playerTrans = walker->transform();
  IllegalRideDetection::trafficCounter = 1;
  car->isRuning = true;
  Frames(1);
  EXPECT_FALSE(car->rbPolice->isKinematic());
  const uint64_t before = Catches();
  // 70 steps of 0.1 carry the walker 7 units, from 6 on one side of the car's first position to 1
  // beyond it. Contact lasts for many frames, yet only one catch may be counted.
  for (int step = 0; step < 70; ++step) {
    feet->MovePosition(walker->transform()->position() + Vector3(-0.1f, 0, 0));
    Frames(1);
  }
  EXPECT_EQ(Catches(), before + 1);
  EXPECT_TRUE(car->isResetCalled);
  EXPECT_TRUE(PoliceCarController::isMissionAborted);
}

TEST_F(PoliceCarControllerTest, NoCatchWhileNotWantedOrNotDelivering) {
  for (const bool delivering : {false, true}) {
    Load();
    // Each pass drops one condition and keeps the other, so either one missing must be enough to
    // prevent the catch.
    SetPickupAndEndPoints::missionStatus = delivering ? 1 : 0;
    IllegalRideDetection::trafficCounter = delivering ? 0 : 1;
    const Vector3 at = Car(1, 0)->transform()->position();
    const uint64_t before = Catches();
    ride->transform()->SetPosition({at.x, 0, at.z});
    Play(0.2f);
    EXPECT_EQ(Catches(), before) << delivering;
  }
}

TEST_F(PoliceCarControllerTest, FiveCarsSentSoundFourSirens) {
  Load();
  PoliceCarController::playerTrans = ride->transform();
  IllegalRideDetection::trafficCounter = 1;
  for (int n = 0; n < 5; ++n) police[static_cast<size_t>(n)]->isRuning = true;
  Frames(1);
  int sirens = 0;
  for (PoliceCarController* car : police) sirens += car->aSource->isPlaying() ? 1 : 0;
  EXPECT_EQ(sirens, 4);
  EXPECT_EQ(PoliceCarController::policeCarCount, 4);
  // The fifth car is still released to drive; the limit of four applies to the sound, and
  // policeCarCount stops there too.
  EXPECT_FALSE(police[4]->isSoundEnebled);
  EXPECT_FALSE(police[4]->rbPolice->isKinematic());
}

TEST_F(PoliceCarControllerTest, ACarSentWhileNotWantedWaitsParked) {
  Load();
  PoliceCarController::playerTrans = ride->transform();
  // isRuning alone does not release a car: without a wanted level the body stays kinematic and the
  // siren silent.
  Car(3, 1)->isRuning = true;
  Play(0.5f);
  EXPECT_TRUE(Car(3, 1)->rbPolice->isKinematic());
  EXPECT_FALSE(Car(3, 1)->aSource->isPlaying());
}

TEST_F(PoliceCarControllerTest, ResetParksEveryCarAtItsStartSilent) {
  Load();
  PoliceCarController::playerTrans = ride->transform();
  IllegalRideDetection::trafficCounter = 3;
  std::vector<Vector3> starts;
  for (PoliceCarController* car : police) {
    // Starts are recorded before any car is released, since driving would shift them.
    starts.push_back(car->transform()->position());
    car->isRuning = true;
  }
  Frames(1);
  for (PoliceCarController* car : police) {
    // Each car is moved far off and turned, so the checks below cannot pass just because it had
    // hardly left its start.
    car->rbPolice->SetPosition(car->transform()->position() + Vector3(30, 0, -50));
    car->transform()->SetEulerAngles({0, 123, 0});
  }
  Frames(1);
  ComponentsControllerEvents::OnResetEvent.Raise();
  Frames(1);
  EXPECT_EQ(PoliceCarController::policeCarCount, 0);
  for (size_t n = 0; n < police.size(); ++n) {
    PoliceCarController* car = police[n];
    EXPECT_LT((car->transform()->position() - starts[n]).magnitude(), 1e-3f) << n;
    EXPECT_NEAR(car->transform()->eulerAngles().y, 0, 1e-3f) << n;
    EXPECT_TRUE(car->rbPolice->isKinematic()) << n;
    EXPECT_FALSE(car->isRuning || car->isSoundEnebled || car->isResetCalled) << n;
    EXPECT_FALSE(car->aSource->isPlaying()) << n;
  }
}

}  // namespace
}  // namespace hs::game::test
