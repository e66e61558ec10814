#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace hs {

// The small synthesiser behind AudioClip::Synth: mono samples with a peak of 0.5, leaving
// headroom when several sounds mix.
class AudioSynth {
 public:
  static constexpr float kPeak = 0.5f;
  static constexpr float kFadeSeconds = 0.005f;

  static std::vector<float> Generate(SynthKind kind, float seconds, float frequency, float frequency2, int sampleRate,
                                     uint32_t seed);
  // A stable seed from a clip's name (FNV-1a).
  static uint32_t SeedOf(const std::string& name);
};

}  // namespace hs
