/*
 * Drags the bike into a wall and follows the crash from the hit, through the rider's fall, to the
 * return to the saddle. The scene adds a wall and a switchable part of the bike, and RideAtTheWall
 * does the approach for the tests that need a crash. The static iscrash flag, the bike's own crash
 * flag and the rider's parent must agree at each stage. The last tests cover the rider's animation
 * and righting the bike by hand.
 */
#include "tests/bike/BikeScene.h"

namespace hs::game::test {
namespace {

// A wall across the road 30 m ahead of the bike, and a part of the bike's own that reaches into
// the crash ray when it is switched on.
class BikeCrashTest : public BikeScene {
 protected:
  GameObject* wall = nullptr;
  GameObject* fairing = nullptr;

  void BuildExtras() override {
    wall = GameObject::Create("Wall");
    // The wall is 1 deep, so its near face is at z 29.5, one metre past the point where
    // RideAtTheWall gives up.
    wall->transform()->SetPosition({0, 2, 30});
    wall->AddComponent<BoxCollider>()->SetSize({30, 4, 1});
    fairing = GameObject::Create("Fairing", bike->transform());
    fairing->transform()->SetLocalPosition({0, 0.7f, 1.5f});
    fairing->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    fairing->SetActive(false);
  }
  // Drags the bike towards the wall until it crashes or reaches it.
  void RideAtTheWall(float velocity) {
    // The position check ends the drag in the cases where no crash comes.
    Drag(velocity, 3, [&] { return BikeControl::iscrash || body->position().z > 28.5f; });
  }
  // The rider hangs under the main body while riding and has no parent after a fall, so the parent
  // alone tells the two states apart.
  bool RiderOnTheBike() const { return rider->player->parent() == bike->bikeSetting.MainBody.get(); }
};

TEST_F(BikeCrashTest, OnlyAHeadOnHitAboveFiftyThrowsTheRiderOff) {
  struct Case {
    const char* name;
    float velocity;
    bool ownPart, wallThere, crash;
  };
  // Dividing by kSpeedUnits turns a displayed speed into a velocity. Taking off 0.05 keeps the
  // second row just under 50, where the hit must not count. The third row puts the bike's own part
  // in the ray with the wall removed.
  const Case cases[] = {
      {"wall at speed 67", 25, false, true, true},
      {"wall at speed 50", 50 / kSpeedUnits - 0.05f, false, true, false},
      {"own part ahead at speed 67", 25, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    fairing->SetActive(c.ownPart);
    wall->SetActive(c.wallThere);
    Run(0.5f);
    RideAtTheWall(c.velocity);
    EXPECT_EQ(BikeControl::iscrash, c.crash);
    EXPECT_EQ(bike->crash, c.crash);
    EXPECT_EQ(RiderOnTheBike(), !c.crash);
    // Each row needs a new scene and a cleared crash. Ending with SetUp leaves the fixture ready
    // for the TearDown that the test framework runs after the loop.
    TearDown();
    SetUp();
  }
}

TEST_F(BikeCrashTest, TheRiderFallsAsARagdollAndIsBackOnTheBikeAfterTheRestTime) {
  Load();
  Run(0.5f);
  auto* riderBody = rider->player->GetComponent<Rigidbody>();
  EXPECT_TRUE(riderBody->isKinematic());
  RideAtTheWall(25);
  ASSERT_TRUE(BikeControl::iscrash);
  EXPECT_EQ(rider->player->parent(), nullptr);
  EXPECT_FALSE(riderBody->isKinematic());
  EXPECT_FALSE(rider->animator->isEnabled());
  EXPECT_FLOAT_EQ(rider->timer, rider->RestTime);
  // The wheels change over on the next frame, not at the moment of the hit.
  Frame();
  EXPECT_TRUE(bike->wheels[0].wheel->GetComponent<Collider>()->isEnabled()) << "the crashed bike rolls on its tyres";
  EXPECT_FALSE(bike->wheels[0].collider->isEnabled());

  // The two runs bracket the end of the rest time: about 0.2 s before it the crash still holds,
  // and about 0.2 s after it the rider is back.
  Run(rider->RestTime - 0.2f);
  EXPECT_TRUE(BikeControl::iscrash);
  Run(0.4f);
  EXPECT_FALSE(BikeControl::iscrash);
  EXPECT_FALSE(bike->crash);
  EXPECT_TRUE(RiderOnTheBike());
  EXPECT_TRUE(riderBody->isKinematic());
  EXPECT_TRUE(rider->animator->isEnabled());
  const Vector3 angles = body->rotation().eulerAngles();
  EXPECT_NEAR(Mathf::DeltaAngle(0, angles.x), 0, 2);
  EXPECT_NEAR(Mathf::DeltaAngle(0, angles.z), 0, 2);
  Run(0.5f);
  EXPECT_TRUE(bike->wheels[0].collider->isEnabled());
}

TEST_F(BikeCrashTest, APoliceCatchEndsTheCrashAtOnce) {
  Load();
  Run(0.5f);
  RideAtTheWall(25);
  ASSERT_TRUE(BikeControl::iscrash);
  // Shows that a second of waiting doesn't end the crash, so its end in the next frame comes from
  // the abort flag.
  Run(1);
  ASSERT_TRUE(BikeControl::iscrash);
  PoliceCarController::isMissionAborted = true;
  Frame();
  EXPECT_FALSE(BikeControl::iscrash);
  EXPECT_TRUE(RiderOnTheBike());
}

TEST_F(BikeCrashTest, TheRiderAnimationFollowsTheBike) {
  Load();
  Ride(1);
  Run(1);
  EXPECT_GT(rider->animator->GetFloat("speed"), 5);
  EXPECT_TRUE(rider->animator->GetBool("grounded"));
  EXPECT_FLOAT_EQ(rider->animator->GetFloat("speed"), rider->speed);
}

TEST_F(BikeCrashTest, ResettingTwiceWithinTwoSecondsRightsTheBikeOnce) {
  Load();
  Run(1);
  body->SetRotation(Quaternion::Euler(0, 40, 60));
  camera->RestBike();
  camera->RestBike();
  EXPECT_FLOAT_EQ(camera->restTime, 2);
  Frame(Time::fixedDeltaTime());
  // Force divided by mass, times one physics step, is the speed gained from a single push. A
  // second push would double it.
  const float lift = camera->restForce / body->mass() * Time::fixedDeltaTime();
  EXPECT_NEAR(body->velocity().y, lift, 0.5f) << "one push, not two";
  // Righting takes out the roll of 60 but keeps the heading of 40.
  EXPECT_NEAR(body->rotation().eulerAngles().y, 40, 1);
  EXPECT_NEAR(Mathf::DeltaAngle(0, body->rotation().eulerAngles().z), 0, 1);
  Run(2);
  EXPECT_EQ(camera->restTime, 0);
}

}  // namespace
}  // namespace hs::game::test
