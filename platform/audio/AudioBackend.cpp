#include "platform/audio/AudioBackend.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"

namespace hs {
namespace {

struct Slot {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  bool device = false;
  uint64_t generation = 1;
};

// Never destroyed: sources close their voices in OnDestroy, which may run during static
// destruction, after a plain static would be gone.
Slot& TheSlot() {
  static auto* slot = new Slot();
  return *slot;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *TheSlot().backend; }

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
  Slot& s = TheSlot();
  s.device = backend != nullptr;
  s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  ++s.generation;
}

bool AudioBackend::HasDevice() { return TheSlot().device; }

uint64_t AudioBackend::generation() { return TheSlot().generation; }

void AudioBackend::EnsureUploaded(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || clip->uploadedTo_ == generation()) return;
  Current().UploadClip(clip);
  clip->uploadedTo_ = generation();
}

}  // namespace hs
