// The synthesiser: lengths, headroom, determinism, and loops that meet end to start.
#include "platform/audio/AudioSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hs {
namespace {

// The largest distance from zero, on either side. No samples give 0.
float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float x : s) p = std::max(p, std::fabs(x));
  return p;
}

// The largest jump between two neighbouring samples, used as the measure for the seam of a loop.
// It starts at the second sample, so fewer than two give 0.
float LargestStep(const std::vector<float>& s) {
  float step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  return step;
}

TEST(AudioSynth, EveryKindIsTheAskedLengthWithHeadroomAndRepeatable) {
  for (SynthKind kind : {SynthKind::Tone, SynthKind::Noise, SynthKind::Chirp, SynthKind::EngineHum, SynthKind::Siren,
                         SynthKind::Click}) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto clip = AudioClip::Synth("sound", kind, 1.5f, 220, 0, 8000);
    // 1.5 s at 8000 samples a second is 12000 samples.
    EXPECT_EQ(clip->sampleCount(), 12000);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    const float peak = Peak(clip->samples());
    // The small allowance covers float rounding. The lower bound below matters as much, since a
    // silent buffer would pass this check.
    EXPECT_LE(peak, AudioSynth::kPeak + 1e-4f);
    EXPECT_GT(peak, 0.1f) << "audible";
    EXPECT_EQ(AudioClip::Synth("sound", kind, 1.5f, 220, 0, 8000)->samples(), clip->samples());
  }
}

// Every scene load builds its clips again; only the first synthesises them.
TEST(AudioSynth, ClipsOfTheSameParametersShareSamplesButAreClipsOfTheirOwn) {
  const auto first = AudioClip::Synth("BikeLow", SynthKind::EngineHum, 1, 90);
  const auto again = AudioClip::Synth("BikeLow", SynthKind::EngineHum, 1, 90);
  EXPECT_NE(first, again);
  EXPECT_NE(first->id(), again->id());
  // Equal addresses show that the buffer itself is shared, not just its contents. One Hz of
  // difference, 91 for 90, is enough to get another buffer.
  EXPECT_EQ(first->samples().data(), again->samples().data());
  EXPECT_NE(AudioClip::Synth("BikeLow", SynthKind::EngineHum, 1, 91)->samples().data(), first->samples().data());
  // Noise is seeded by the name: two names, two sounds.
  EXPECT_NE(AudioClip::Synth("TyreSkid", SynthKind::Noise, 1)->samples(),
            AudioClip::Synth("GroundRumble", SynthKind::Noise, 1)->samples());
}

TEST(AudioSynth, PeriodicSoundsLoopWithoutAJump) {
  // 0.3 s at 443 Hz is not a whole number of cycles until tuned.
  for (SynthKind kind : {SynthKind::Tone, SynthKind::EngineHum, SynthKind::Siren}) {
    // 0.3 s at 443 Hz is 132.9 cycles, so an untuned wave would break off in mid-cycle.
    const auto s = AudioSynth::Generate(kind, 0.3f, 443, 0, 22050, 1);
    // When looping, the last sample is followed by the first. That step may be no larger than the
    // steps inside the sound, give or take one percent, or the seam would be heard as a click.
    EXPECT_LE(std::fabs(s.front() - s.back()), LargestStep(s) * 1.01f) << static_cast<int>(kind);
  }
}

TEST(AudioSynth, OneShotSoundsFadeInAndOut) {
  for (SynthKind kind : {SynthKind::Noise, SynthKind::Chirp, SynthKind::Click}) {
    const auto s = AudioSynth::Generate(kind, 0.5f, 300, 0, 22050, 7);
    // The first sample is exactly zero and the last nearly so; a sound that begins or breaks off
    // at full level clicks.
    EXPECT_EQ(s.front(), 0) << static_cast<int>(kind);
    EXPECT_LT(std::fabs(s.back()), 0.01f) << static_cast<int>(kind);
  }
}

TEST(AudioSynth, NoiseDependsOnTheNameOnly) {
  // Kind and length are the same here, so the difference can come only from the name.
  EXPECT_NE(AudioClip::Synth("a", SynthKind::Noise, 0.1f)->samples(),
            AudioClip::Synth("b", SynthKind::Noise, 0.1f)->samples());
  EXPECT_EQ(AudioSynth::SeedOf("bikeHorn"), AudioSynth::SeedOf("bikeHorn"));
}

TEST(AudioSynth, EmptyAndNegativeLengthsGiveNoSamples) {
  EXPECT_TRUE(AudioSynth::Generate(SynthKind::Siren, 0, 440, 0, 22050, 1).empty());
  // A negative length has to be caught before it becomes an unsigned sample count, where it would
  // turn huge.
  EXPECT_TRUE(AudioSynth::Generate(SynthKind::Noise, -2, 440, 0, 22050, 1).empty());
  EXPECT_EQ(AudioClip::Synth("empty", SynthKind::Tone, 0)->length(), 0);
}

}  // namespace
}  // namespace hs
