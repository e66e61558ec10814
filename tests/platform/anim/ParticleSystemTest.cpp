// Particle systems: emission by rate over scaled time, lifetimes, non-looping runs, stopping,
// the particle cap, and deactivation.
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"

namespace hs {
namespace {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ps = GameObject::Create("WheelParticle")->AddComponent<ParticleSystem>();
    // With a lifetime of 1 second and 10 particles a second, the count settles at 10.
    ps->main.startLifetime = 1;
    ps->emission.rateOverTime = 10;
  }
  void TearDown() override { Engine::Shutdown(); }
  void Run(float seconds, float step = 0.1f) {
    // Repeated steps of 0.1 do not add up exactly in floating point. The small margin keeps a sum
    // just under the target from causing one step too many.
    for (float t = 0; t < seconds - 1e-4f; t += step) ps->Simulate(step);
  }
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
  EXPECT_TRUE(ps->isEmitting());
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 5);
  Run(2);
  EXPECT_EQ(ps->particleCount(), 10) << "one second's worth alive at a time";
  ps->SetEmissionRate(50);
  // One full lifetime replaces the old particles, leaving 50 * 1 alive.
  Run(1);
  EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(ParticleTest, EmissionOffStopsNewParticlesOnly) {
  Run(0.5f);
  ps->SetEnableEmission(false);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  // The oldest particles are still under 1 second old here, so all five remain; another second
  // outlives them.
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 5);
  Run(1);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ANonLoopingRunEndsWhenItsLastParticleDies) {
  // The system already plays from its creation, so it is stopped and cleared before the new
  // settings apply to a fresh run.
  ps->Stop(true);
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->Play();
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_FALSE(ps->isEmitting());
  // Emission ends with the duration, but the run counts as playing until the last particle dies.
  // An explicit Stop ends playing at once, even with particles alive.
  EXPECT_TRUE(ps->isPlaying());
  Run(1);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, StopLetsParticlesDieOutUnlessCleared) {
  Run(0.5f);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Play();
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PauseFreezesEverything) {
  Run(0.5f);
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  // Five lifetimes pass without a particle ageing or a new one appearing.
  Run(5);
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, TheCapHoldsAndDeactivationClears) {
  ps->main.maxParticles = 3;
  // The rate alone would give 10 particles; the cap holds them at 3, and a direct Emit obeys it
  // too.
  Run(1);
  EXPECT_EQ(ps->particleCount(), 3);
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 3);
  ps->gameObject()->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, UpdateUsesScaledTime) {
  Engine::Frame(0.5f);  // only the first 1/3 s of a long frame counts
  // A third of a second at 10 a second is 3.33, so three whole particles exist; the full 0.5 would
  // have given 5.
  EXPECT_EQ(ps->particleCount(), 3);
}

}  // namespace
}  // namespace hs
