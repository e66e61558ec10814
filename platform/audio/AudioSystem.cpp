#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

// Says once, not every frame, that sounds are playing where nobody can hear them.
void ReportMissingListener(bool missing) {
  static bool reported = false;
  if (missing && !reported) Log::Warning("AudioSystem: sounds are playing but no AudioListener is active");
  reported = missing;
}

}  // namespace

void AudioSystem::Render() { Step(Time::unscaledDeltaTime()); }

void AudioSystem::Step(float realDelta) {
  AudioBackend& backend = AudioBackend::Current();
  const AudioListener* listener = AudioListener::active();
  if (listener) backend.SetListener(listener->transform()->position(), listener->transform()->rotation());
  bool anyPlaying = false;
  // Walked in place: a source that a backend call enables or disables on the way is kept for
  // the next step or skipped, and the walk goes on.
  AudioSource::enabledSources().Walk([&](AudioSource& s) {
    s.Advance(realDelta);
    s.ApplyMix();
    anyPlaying = anyPlaying || s.isPlaying();
  });
  ReportMissingListener(anyPlaying && !listener);
  backend.EndFrame();
}

}  // namespace hs
