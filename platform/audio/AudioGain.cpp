/*
 * Computes a source's gain from plain numbers, without keeping state.
 */
#include "platform/audio/AudioGain.h"

#include "platform/math/Mathf.h"

namespace hs {

float AudioGain::Rolloff(float distance, float minDistance, float maxDistance) {
  if (!(distance > minDistance)) return 1;  // also a distance that is not a number
  if (distance >= maxDistance) return 0;
  // Here minDistance < distance < maxDistance, so the divisor is positive. With limits 10 and 110,
  // a distance of 60 gives 0.5.
  return (maxDistance - distance) / (maxDistance - minDistance);
}

float AudioGain::Effective(float volume, bool mute, float spatialBlend, float distance, float minDistance,
                           float maxDistance, float listenerVolume, bool listenerPaused) {
  if (listenerPaused || mute) return 0;
  // A rolloff of 0.5 at blend 0.5 gives 0.75.
  const float rolloff = Mathf::Lerp(1, Rolloff(distance, minDistance, maxDistance), Mathf::Clamp01(spatialBlend));
  return Mathf::Clamp01(volume) * rolloff * Mathf::Clamp01(listenerVolume);
}

}  // namespace hs
