/*
 * Checks the smoke, dirt and sound a rear wheel makes on road and on grass. The wheel's particle
 * system appears with the first ground contact and carries the sound source, so the helpers may be
 * used after the bike has touched down.
 */
#include "platform/audio/AudioSource.h"
#include "tests/bike/BikeScene.h"

namespace hs::game::test {
namespace {

class WheelGroundEffectsTest : public BikeScene {
 protected:
  ParticleSystem* Rear() const { return bike->Particle[1]; }
  AudioSource* RearSound() const { return Rear()->GetComponent<AudioSource>(); }
  // A source without a clip gives an empty name, so a comparison fails instead of reading through
  // null.
  std::string RearClip() const { return RearSound()->clip() ? RearSound()->clip()->name() : ""; }
};

TEST_F(WheelGroundEffectsTest, BrakingSmokesAndSkidsOnTheRoadWhileRidingIsQuiet) {
  Load();
  Ride(1);
  RunUntil([&] { return Speed() >= 8; }, 10);
  ASSERT_NE(Rear(), nullptr) << "made on the first ground contact";
  EXPECT_EQ(Rear()->gameObject()->name(), "WheelParticle");
  EXPECT_FALSE(Rear()->enableEmission());
  // With the throttle released, the "Jump" button is what brakes the wheel.
  Ride(0);
  Input::SetButton("Jump", true);
  Run(0.3f);
  EXPECT_TRUE(Rear()->enableEmission());
  EXPECT_EQ(RearClip(), "TyreSkid");
  EXPECT_TRUE(RearSound()->isPlaying());
  EXPECT_GT(RearSound()->volume(), 0.05f);
}

// The whole road is grass: it throws dirt whenever the bike rides on it.
class GrassTest : public WheelGroundEffectsTest {
 protected:
  void BuildExtras() override {
    // The tiles are retagged before the scene starts, so the first contact already finds grass.
    for (GameObject* tile : GameObject::FindGameObjectsWithTag("Road")) tile->SetTag("Grass");
  }
};

TEST_F(GrassTest, RidingOnGrassAlwaysThrowsDirt) {
  Load();
  Ride(1);
  RunUntil([&] { return Speed() >= 8; }, 10);
  EXPECT_TRUE(Rear()->enableEmission());
  EXPECT_EQ(RearClip(), "GroundRumble");
  EXPECT_FLOAT_EQ(RearSound()->volume(), 0.1f);
  // Entry 1 of hitGround is the one that applies to grass here.
  EXPECT_EQ(Rear()->startColor(), bike->bikeSetting.hitGround[1].brakeColor);
}

}  // namespace
}  // namespace hs::game::test
