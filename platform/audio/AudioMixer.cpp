/*
 * Keeps each group's volume in a file-wide array, reached through Slot.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace hs {
namespace {

float volumes[2] = {1, 1};

float& Slot(AudioGroup group) { return volumes[group == AudioGroup::Music ? 1 : 0]; }

}  // namespace

float AudioMixer::Volume(AudioGroup group) { return Slot(group); }

void AudioMixer::SetVolume(AudioGroup group, float volume) {
  // std::clamp would let NaN through, so a non-finite volume leaves the old one in place.
  if (!std::isfinite(volume)) return;
  Slot(group) = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::Reset() { volumes[0] = volumes[1] = 1; }

}  // namespace hs
