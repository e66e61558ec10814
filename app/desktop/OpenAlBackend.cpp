/*
 * Plays the engine's voices through one OpenAL device and context. Voice ids map to OpenAL
 * sources, and clip ids map to buffers that voices share. Start uploads a clip on first use and
 * attaches its buffer, while the setters go through Find and do nothing for an unknown or silent
 * voice. EndFrame has to be called once a frame, since its count triggers the sweep that deletes
 * buffers no longer needed. OpenAL calls act on the context that Open made current.
 */
#include "app/desktop/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace hs {
namespace {

// Counted in EndFrame calls: about two seconds at 60 frames a second.
constexpr int kSweepInterval = 120;

ALCdevice* Device(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Context(void* p) { return static_cast<ALCcontext*>(p); }

// OpenAL is right-handed with -Z ahead; the engine is left-handed with +Z ahead.
void ToAl(Vector3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  // (1, 2, 5) becomes (1, 2, -5). Positions and listener axes must both pass through here, or left
  // and right would swap.
  out[2] = -v.z;
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  // Clamping comes first so that a loud sample cannot wrap round: 1.5 gives 32767 and -1.5 gives
  // -32767.
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767)); });
  return pcm;
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::string* error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    *error = "no sound device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    // The context may exist and still fail to become current; it has to go before its device.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    *error = "the sound device has no usable context";
    return nullptr;
  }
  std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
  b->device_ = device;
  b->context_ = context;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  b->deviceName_ = name ? name : "default";
  alDistanceModel(AL_NONE);
  return b;
}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// Both need the context, which is released before it is destroyed, and the device closes last.
OpenAlBackend::~OpenAlBackend() {
  for (auto& [id, v] : voices_)
    if (v.source) alDeleteSources(1, &v.source);
  for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(Context(context_));
  alcCloseDevice(Device(device_));
}

OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) {
  const auto it = voices_.find(voice);
  return it == voices_.end() || !it->second.source ? nullptr : &it->second;
}

void OpenAlBackend::UploadClip(const std::shared_ptr<const AudioClip>& clip) {
  // A clip without samples gets no buffer, so Start finds none and returns.
  if (!clip || buffers_.count(clip->id()) || clip->samples().empty()) return;
  Buffer b;
  b.clip = clip;
  alGenBuffers(1, &b.id);
  const std::vector<int16_t> pcm = ToPcm16(clip->samples());
  alBufferData(b.id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
               clip->frequency());
  buffers_.emplace(clip->id(), b);
}

AudioBackend::VoiceId OpenAlBackend::OpenVoice() {
  Voice v;
  // Clears any older error, so that the check below sees only the result of alGenSources.
  alGetError();
  alGenSources(1, &v.source);
  if (alGetError() != AL_NO_ERROR) v.source = 0;
  if (v.source) {
    // Relative to the listener at the origin: unpanned until SetPosition says otherwise.
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.source, AL_POSITION, 0, 0, 0);
  }
  voices_.emplace(++lastVoice_, v);
  return lastVoice_;
}

void OpenAlBackend::CloseVoice(VoiceId voice) {
  // Not through Find, which hides voices without a source and would leave their entries in the
  // map.
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.source) {
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
  }
  voices_.erase(it);
}

void OpenAlBackend::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds, bool loop) {
  Voice* v = Find(voice);
  if (!v || !clip) return;
  UploadClip(clip);
  const auto it = buffers_.find(clip->id());
  if (it == buffers_.end()) return;
  // A playing or paused source refuses a new buffer, so it stops first; the offset applies to the
  // attached buffer and follows it.
  alSourceStop(v->source);
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(it->second.id));
  alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(v->source, AL_SEC_OFFSET, std::max(0.f, offsetSeconds));
  alSourcePlay(v->source);
  // Stop leaves this id in place, so a stopped voice still holds its buffer against the sweep.
  v->clip = clip->id();
}

void OpenAlBackend::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) alSourceStop(v->source);
}

void OpenAlBackend::SetPaused(VoiceId voice, bool paused) {
  Voice* v = Find(voice);
  if (!v) return;
  ALint state = 0;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  // Checking the state keeps an unpause from restarting a voice that was stopped or has finished.
  if (paused && state == AL_PLAYING) alSourcePause(v->source);
  if (!paused && state == AL_PAUSED) alSourcePlay(v->source);
}

void OpenAlBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
  if (Voice* v = Find(voice)) alSourcef(v->source, AL_GAIN, std::clamp(gain, 0.f, 1.f));
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
  // OpenAL takes only positive pitches, so zero and below become 0.01.
  if (Voice* v = Find(voice)) alSourcef(v->source, AL_PITCH, std::clamp(pitch, 0.01f, 10.f));
}

// Half-3D sources (blend below one half) are played as 2D: the gain already has the blended
// rolloff, and panning a mostly-2D sound would only distract.
void OpenAlBackend::SetPosition(VoiceId voice, Vector3 position, float spatialBlend) {
  Voice* v = Find(voice);
  if (!v) return;
  const bool spatial = spatialBlend >= 0.5f;
  ALfloat p[3] = {0, 0, 0};
  if (spatial) ToAl(position, p);
  alSourcei(v->source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  alSourcefv(v->source, AL_POSITION, p);
}

void OpenAlBackend::SetListener(Vector3 position, Quaternion rotation) {
  ALfloat p[3], orientation[6];
  ToAl(position, p);
  ToAl(rotation * Vector3::forward, orientation);
  ToAl(rotation * Vector3::up, orientation + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::EndFrame() {
  if (++framesSinceSweep_ < kSweepInterval) return;
  framesSinceSweep_ = 0;
  FreeUnusedBuffers();
}

// A buffer goes once its clip is gone and no voice still holds it.
void OpenAlBackend::FreeUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    const uint64_t clip = it->first;
    // A source may still have the buffer attached after the clip itself has expired.
    const bool held =
        std::any_of(voices_.begin(), voices_.end(), [clip](const auto& v) { return v.second.clip == clip; });
    if (!it->second.clip.expired() || held) {
      ++it;
      continue;
    }
    alDeleteBuffers(1, &it->second.id);
    it = buffers_.erase(it);
  }
}

}  // namespace hs
