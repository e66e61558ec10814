/*
 * Models playback in the source itself and mirrors it to backend voices. Play, Pause and Stop
 * change the model and pass the change on; Advance moves the position by real time and ends
 * finished sounds; ApplyMix works out the gain and pushes it to the voices. The main clip reuses
 * one voice, which counts only while its stored generation matches the backend's. One-shots each
 * have a voice of their own but share the source's gain.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioGain.h"
#include "platform/audio/AudioListener.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

// Never destroyed: sources may be destroyed during static destruction, after a plain static.
AudioSourceList& Enabled() {
  static auto* list = new AudioSourceList();
  return *list;
}

// Backends need a positive rate; a pitch of 0 holds the model's position still anyway.
constexpr float kMinBackendPitch = 1e-3f;

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& b) {
  b.Property(
      "enabled", [](AudioSource& s) { return s.isEnabled(); }, [](AudioSource& s, bool v) { s.SetEnabled(v); });
  b.Property("clip", [](AudioSource& s) { return s.clip(); });
  b.Property(
      "volume", [](AudioSource& s) { return s.volume(); }, [](AudioSource& s, float v) { s.SetVolume(v); });
  b.Property(
      "pitch", [](AudioSource& s) { return s.pitch(); }, [](AudioSource& s, float v) { s.SetPitch(v); });
  b.Property(
      "loop", [](AudioSource& s) { return s.loop(); }, [](AudioSource& s, bool v) { s.SetLoop(v); });
  b.Property(
      "mute", [](AudioSource& s) { return s.mute(); }, [](AudioSource& s, bool v) { s.SetMute(v); });
  b.Property(
      "playOnAwake", [](AudioSource& s) { return s.playOnAwake(); },
      [](AudioSource& s, bool v) { s.SetPlayOnAwake(v); });
  b.Property(
      "spatialBlend", [](AudioSource& s) { return s.spatialBlend(); },
      [](AudioSource& s, float v) { s.SetSpatialBlend(v); });
  b.Property(
      "minDistance", [](AudioSource& s) { return s.minDistance(); },
      [](AudioSource& s, float v) { s.SetMinDistance(v); });
  b.Property(
      "maxDistance", [](AudioSource& s) { return s.maxDistance(); },
      [](AudioSource& s, float v) { s.SetMaxDistance(v); });
  // These have no setter: they result from playback and the mix.
  b.Property("isPlaying", [](AudioSource& s) { return s.isPlaying(); });
  b.Property("time", [](AudioSource& s) { return s.time(); });
  b.Property("heardGain", [](AudioSource& s) { return s.heardGain(); });
  b.Op("Play", &AudioSource::Play);
  b.Op("Stop", &AudioSource::Stop);
  b.Op("Pause", &AudioSource::Pause);
  b.Op("UnPause", &AudioSource::UnPause);
}

// Removing here as well as in OnDisable keeps a dangling pointer out of the list however the
// source ends.
AudioSource::~AudioSource() { Enabled().Remove(this); }

AudioSourceList& AudioSource::enabledSources() { return Enabled(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stopping comes first because Advance reads clip_ without a null check while playing. It ends
  // the one-shots too.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }
// Never negative, so the playback position only moves forward.
void AudioSource::SetPitch(float pitch) { pitch_ = Mathf::Clamp(pitch, 0.f, 3.f); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Mathf::Clamp01(blend); }
void AudioSource::SetMinDistance(float distance) { minDistance_ = std::max(0.f, distance); }
void AudioSource::SetMaxDistance(float distance) { maxDistance_ = std::max(0.f, distance); }

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // A live voice must be told at once; otherwise the next Play hands loop_ to Start.
  if (voice_ && voiceGeneration_ == AudioBackend::generation()) AudioBackend::Current().SetLoop(voice_, loop);
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource on ") + name() + ": " + what + " ignored, the source is disabled or inactive");
  return false;
}

// Voices of an earlier backend are void: open one on the current backend when needed.
AudioBackend::VoiceId AudioSource::Voice() {
  if (voice_ && voiceGeneration_ == AudioBackend::generation()) return voice_;
  voice_ = AudioBackend::Current().OpenVoice();
  voiceGeneration_ = AudioBackend::generation();
  // -1 lies outside the range of both gain and pitch, so the next ApplyMix is sure to push them to
  // the new voice.
  pushedGain_ = -1;
  pushedPitch_ = -1;
  return voice_;
}

// Restarts from the beginning even when already playing. A missing clip is ignored silently, a
// disabled source with a warning.
void AudioSource::Play() {
  if (!clip_ || !CanPlay("Play")) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  AudioBackend::EnsureUploaded(clip_);
  // The voice must exist before ApplyMix, which pushes nothing to the main clip's voice without a
  // current one.
  const AudioBackend::VoiceId voice = Voice();
  ApplyMix();  // the gain is set before the sound starts, so it never starts too loud
  AudioBackend::Current().Start(voice, clip_, 0, loop_);
}

void AudioSource::Stop() {
  // Done before the check below, since one-shots can sound while the main clip is not playing.
  StopOneShots();
  if (!playing_) return;
  Finish();
}

// Ends the main clip only, for both Stop and Advance. One-shots play on, and the voice stays open
// for the next Play.
void AudioSource::Finish() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  if (voice_ && voiceGeneration_ == AudioBackend::generation()) AudioBackend::Current().Stop(voice_);
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  AudioBackend::Current().SetPaused(Voice(), true);
}

void AudioSource::UnPause() {
  if (!isPaused()) return;
  paused_ = false;
  AudioBackend::Current().SetPaused(Voice(), false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  AudioBackend& backend = AudioBackend::Current();
  AudioBackend::EnsureUploaded(clip);
  OneShot shot{clip, std::max(0.f, volumeScale), 0, backend.OpenVoice()};
  // Uses the gain of the last ApplyMix, and the next one refreshes it. With heardGain_ 0.5 and a
  // scale of 0.4 the voice starts at 0.2.
  backend.SetGain(shot.voice, heardGain_ * shot.volumeScale);
  backend.Start(shot.voice, clip, 0, false);
  oneShots_.push_back(std::move(shot));
}

void AudioSource::StopOneShots() {
  AudioBackend& backend = AudioBackend::Current();
  for (const OneShot& s : oneShots_) {
    backend.Stop(s.voice);
    backend.CloseVoice(s.voice);
  }
  oneShots_.clear();
}

void AudioSource::Advance(float realDelta) {
  // Clip seconds to move: 0.02 real seconds at pitch 1.5 give 0.03. A negative delta counts as 0.
  const float step = std::max(0.f, realDelta) * pitch_;
  AudioBackend& backend = AudioBackend::Current();
  // The predicate also closes the voice of each finished one-shot, just before its entry is
  // erased.
  std::erase_if(oneShots_, [&](OneShot& s) {
    s.time += step;
    if (s.time < s.clip->length()) return false;
    backend.CloseVoice(s.voice);
    return true;
  });
  if (!isPlaying()) return;
  time_ += step;
  const float length = clip_->length();
  // Must come before the wrap: fmod by 0 gives NaN, so an empty clip finishes even when looping.
  if (length <= 0) return Finish();
  if (time_ < length) return;
  // Keeps the overshoot, even over several laps: at 4.5 s in a 2 s clip the position becomes 0.5
  // s.
  if (loop_)
    time_ = std::fmod(time_, length);
  else
    Finish();
}

void AudioSource::ApplyMix() {
  const AudioListener* listener = AudioListener::active();
  const Vector3 position = transform()->position();
  // Stays 0 without an active listener, which silences the source.
  heardGain_ = 0;
  if (listener) {
    const float distance = Vector3::Distance(position, listener->transform()->position());
    heardGain_ = AudioGain::Effective(volume_, mute_, spatialBlend_, distance, minDistance_, maxDistance_,
                                      AudioListener::volume(), AudioListener::pause()) *
                 AudioMixer::Volume(group_);
  }
  AudioBackend& backend = AudioBackend::Current();
  // One-shots come before the early return below, because they sound even if the main voice was
  // never opened.
  for (const OneShot& s : oneShots_) {
    backend.SetGain(s.voice, heardGain_ * s.volumeScale);
    if (spatialBlend_ > 0) backend.SetPosition(s.voice, position, spatialBlend_);
  }
  if (!voice_ || voiceGeneration_ != AudioBackend::generation()) return;
  if (heardGain_ != pushedGain_) backend.SetGain(voice_, pushedGain_ = heardGain_);
  // The cache records the raw pitch, not the raised one, so a pitch of 0 sends 0.001 once and then
  // compares equal.
  if (pitch_ != pushedPitch_) backend.SetPitch(voice_, std::max(kMinBackendPitch, pushedPitch_ = pitch_));
  if (spatialBlend_ > 0) backend.SetPosition(voice_, position, spatialBlend_);
}

void AudioSource::OnEnable() {
  Enabled().Add(this);
  // Runs on every enable, not just the first.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  // Stops rather than pauses, so a source enabled again does not resume where it was.
  Stop();
  Enabled().Remove(this);
}

void AudioSource::OnDestroy() { CloseVoices(); }

void AudioSource::CloseVoices() {
  // Also closes the one-shot voices. The main voice is closed below only if it belongs to the
  // current backend, since an older id means nothing there.
  Stop();
  if (!voice_ || voiceGeneration_ != AudioBackend::generation()) return;
  AudioBackend::Current().CloseVoice(voice_);
  // With the id cleared, a second call does nothing.
  voice_ = 0;
}

HS_REGISTER(AudioSource);

}  // namespace hs
