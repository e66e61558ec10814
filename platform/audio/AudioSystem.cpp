#include "platform/audio/AudioSystem.h"

#include <vector>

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
  // A copy: nothing here should change the list, but a backend callback must not break the loop.
  const std::vector<AudioSource*> sources = AudioSource::enabledSources();
  for (AudioSource* s : sources) {
    s->Advance(realDelta);
    s->ApplyMix();
    anyPlaying = anyPlaying || s->isPlaying();
  }
  ReportMissingListener(anyPlaying && !listener);
  backend.EndFrame();
}

}  // namespace hs
