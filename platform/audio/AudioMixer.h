#pragma once

namespace hs {

// The groups a source plays in; each has a volume the player sets.
enum class AudioGroup { Effects, Music };

// The player's volume of each group, a factor in [0, 1] on every source's gain in that group
// (on top of the listener volume). Both start at 1. Main thread only.
class AudioMixer {
 public:
  AudioMixer() = delete;
  static float Volume(AudioGroup group);
  static void SetVolume(AudioGroup group, float volume);
  // Both back to 1 (tests, scenario starts).
  static void Reset();
};

}  // namespace hs
