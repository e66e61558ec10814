/*
 * Keeps the enabled listeners in the order they were enabled, next to a volume and pause flag
 * shared by them all. The front of the list is the one that hears.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace hs {
namespace {

// Never destroyed: listeners may be destroyed during static destruction, after a plain static.
std::vector<AudioListener*>& Enabled() {
  static auto* list = new std::vector<AudioListener*>();
  return *list;
}

}  // namespace

float AudioListener::volume_ = 1;
bool AudioListener::pause_ = false;

void AudioListener::Describe(TypeBuilder<AudioListener>& b) {
  b.Property(
      "enabled", [](AudioListener& l) { return l.isEnabled(); }, [](AudioListener& l, bool v) { l.SetEnabled(v); });
  b.Field("volume", &AudioListener::volume_);
  b.Field("pause", &AudioListener::pause_);
}

// Removes the pointer even if OnDisable did not run, since active() would otherwise return a
// destroyed listener.
AudioListener::~AudioListener() { std::erase(Enabled(), this); }

// When the front listener is disabled the next one takes over; enabling it again puts it at the
// back.
AudioListener* AudioListener::active() { return Enabled().empty() ? nullptr : Enabled().front(); }

void AudioListener::SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

void AudioListener::ResetGlobals() {
  volume_ = 1;
  pause_ = false;
}

void AudioListener::OnEnable() { Enabled().push_back(this); }
void AudioListener::OnDisable() { std::erase(Enabled(), this); }

HS_REGISTER(AudioListener);

}  // namespace hs
