// The mix rule (docs/engine.md: Sound): linear rolloff between min and max distance, times volume, mute and the
// listener volume; a paused listener silences everything.
#include "platform/audio/AudioGain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hs {
namespace {

TEST(AudioGain, LinearRolloff) {
  const struct {
    float distance, min, max, gain;
  } cases[] = {
      {0, 0, 150, 1},   {75, 0, 150, 0.5f}, {150, 0, 150, 0},       {200, 0, 150, 0},  // the siren
      {1, 1, 500, 1},   {0.5f, 1, 500, 1},  {250.5f, 1, 500, 0.5f}, {5, 10, 10, 1},
      {10, 10, 10, 1},  {11, 10, 10, 0},  // min = max: a hard edge
      {5, 10, 2, 1},    {6, 2, 2, 0},     // max below min
      {NAN, 0, 150, 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(AudioGain::Rolloff(c.distance, c.min, c.max), c.gain, 1e-6f)
        << c.distance << " in " << c.min << ".." << c.max;
}

TEST(AudioGain, EffectiveGainMultipliesTheFactors) {
  const struct {
    const char* name;
    float volume;
    bool mute;
    float blend, distance, listener;
    bool paused;
    float gain;
  } cases[] = {
      {"2D at full volume", 1, false, 0, 1000, 1, false, 1},
      {"2D ignores distance", 0.7f, false, 0, 1000, 1, false, 0.7f},
      {"3D halfway", 0.8f, false, 1, 75, 1, false, 0.4f},
      {"half 3D", 1, false, 0.5f, 150, 1, false, 0.5f},
      {"muted", 1, true, 0, 0, 1, false, 0},
      {"listener at half", 0.5f, false, 1, 0, 0.5f, false, 0.25f},
      {"listener off", 1, false, 1, 0, 0, false, 0},
      {"listener paused", 1, false, 0, 0, 1, true, 0},
      {"volume above 1", 4, false, 0, 0, 1, false, 1},
      {"negative listener volume", 1, false, 0, 0, -1, false, 0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(AudioGain::Effective(c.volume, c.mute, c.blend, c.distance, 0, 150, c.listener, c.paused), c.gain,
                1e-6f)
        << c.name;
}

}  // namespace
}  // namespace hs
