#pragma once

namespace hs {

// The mix rule (docs/engine.md: Sound) as pure functions.
class AudioGain {
 public:
  // Linear rolloff: 1 at or inside minDistance, 0 at or beyond maxDistance, linear between.
  static float Rolloff(float distance, float minDistance, float maxDistance);
  // volume x (mute ? 0 : 1) x rolloff x listener volume, with the rolloff blended in by
  // spatialBlend (0 = a 2D sound, no rolloff; 1 = fully 3D); 0 while the listener is paused.
  // Volumes and the blend are taken within [0, 1].
  static float Effective(float volume, bool mute, float spatialBlend, float distance, float minDistance,
                         float maxDistance, float listenerVolume, bool listenerPaused);
};

}  // namespace hs
