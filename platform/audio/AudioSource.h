#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSourceList.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

// Plays a clip (docs/engine.md: Sound). Play starts from the beginning, also when already playing; the clip plays
// until its end (or for ever when looping) or Stop; Pause holds the position. Mute silences it
// while it keeps playing. Assigning another clip stops the old one and starts nothing.
// Playback advances with real (unscaled) frame time through the AudioSystem, which also sets
// the heard gain (AudioGain) from the listener each frame. Disabling the source, or deactivating
// its object, stops it; enabling it plays the clip again when playOnAwake is set.
class AudioSource final : public Component {
  HS_COMPONENT(AudioSource)

 public:
  static void Describe(TypeBuilder<AudioSource>& b);
  ~AudioSource() override;

  // The sources that are enabled on active objects (the only ones that can play).
  static AudioSourceList& enabledSources();

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Kept within [0, 1].
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // Kept within [0, 3].
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // The mixer group whose volume scales it (effects by default).
  AudioGroup group() const { return group_; }
  void SetGroup(AudioGroup group) { group_ = group; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // 0 = a 2D sound heard at full volume everywhere, 1 = fully 3D; kept within [0, 1].
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip.
  float time() const { return time_; }
  // The gain the listener hears, as of the last audio step.
  float heardGain() const { return heardGain_; }
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // Play and PlayOneShot log a warning and do nothing on a disabled source or inactive object,
  // and do nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once on top of the source's own clip, at volume x volumeScale; it does not
  // touch isPlaying and ends with the clip (or Stop).
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // Engine side (AudioSystem): advance by `realDelta` seconds, then push the heard gain.
  void Advance(float realDelta);
  void ApplyMix();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    float time = 0;
    AudioBackend::VoiceId voice = 0;
  };

  bool CanPlay(const char* what) const;
  AudioBackend::VoiceId Voice();
  void StopOneShots();
  void CloseVoices();
  void Finish();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  AudioGroup group_ = AudioGroup::Effects;
  bool playOnAwake_ = true;
  float spatialBlend_ = 0;
  float minDistance_ = 1;
  float maxDistance_ = 500;

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float heardGain_ = 0;
  float pushedGain_ = -1;
  float pushedPitch_ = -1;
  AudioBackend::VoiceId voice_ = 0;
  uint64_t voiceGeneration_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace hs
