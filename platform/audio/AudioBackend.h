#pragma once
#include <cstdint>
#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hs {

class AudioClip;

// What plays the sound: the null backend by default (headless always), OpenAL on the desktop.
// The engine works out every voice's gain itself (docs/engine.md, Sound: linear rolloff times the listener
// volume), so a backend must not attenuate by distance on its own; it may use the positions
// for panning. One voice plays one clip at a time. All calls come from the main thread.
class AudioBackend {
 public:
  using VoiceId = uint64_t;  // 0 names no voice

  virtual ~AudioBackend() = default;

  // The clip's samples, before it is first started on this backend. A backend keeps one buffer
  // per clip id and may free it once no voice plays it and the clip is gone (weak reference).
  virtual void UploadClip(const std::shared_ptr<const AudioClip>& clip) = 0;
  virtual VoiceId OpenVoice() = 0;
  virtual void CloseVoice(VoiceId voice) = 0;
  // Plays the clip from `offsetSeconds`, looping or not, replacing what the voice played.
  virtual void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // The final gain in [0, 1].
  virtual void SetGain(VoiceId voice, float gain) = 0;
  // The playback rate (1 = normal), > 0.
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetPosition(VoiceId voice, Vector3 position, float spatialBlend) = 0;
  virtual void SetListener(Vector3 position, Quaternion rotation) = 0;
  // Once a frame after all voice updates.
  virtual void EndFrame() {}

  // The backend in use. Installing one (null: the null backend) makes earlier voices void;
  // sources open new ones. The desktop installs its backend before loading a scene and
  // installs null again before closing its device at exit.
  static AudioBackend& Current();
  static void Install(std::unique_ptr<AudioBackend> backend);
  // Whether a sound device is in use (false with the null backend).
  static bool HasDevice();
  // Bumped by Install: voices and uploads belong to one generation.
  static uint64_t generation();
  // Uploads the clip to the current backend unless it already holds it.
  static void EnsureUploaded(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace hs
