#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Where the player hears from (on the active camera), and the global listener volume and pause
// that scale every sound. Without an active listener everything is silent.
class AudioListener final : public Component {
  HS_COMPONENT(AudioListener)

 public:
  static void Describe(TypeBuilder<AudioListener>& b);
  ~AudioListener() override;

  // The first enabled listener on an active object, or null.
  static AudioListener* active();

  static float volume() { return volume_; }
  // Kept within [0, 1]; 0 silences everything, positional sounds included.
  static void SetVolume(float volume);
  static bool pause() { return pause_; }
  // Paused, every source is silent (playback positions still advance).
  static void SetPause(bool pause) { pause_ = pause; }
  // Volume 1, not paused (tests).
  static void ResetGlobals();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static float volume_;
  static bool pause_;
};

}  // namespace hs
