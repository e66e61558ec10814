#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace hs {

// Synthesised samples by the parameters that made them, generated once per process: every load
// of a scene builds the same clips again, and a clip's samples depend only on its parameters.
// Main thread only.
class AudioSynthCache {
 public:
  struct Parameters {
    SynthKind kind;
    float seconds;
    float frequency;
    float frequency2;
    int sampleRate;
    uint32_t seed;
  };

  static std::shared_ptr<const std::vector<float>> Samples(const Parameters& parameters);
};

}  // namespace hs
