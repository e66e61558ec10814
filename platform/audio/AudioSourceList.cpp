/*
 * Edits the list directly while no walk runs; during walks, nested ones included, removal only
 * nulls slots, so the indices in use stay valid.
 */
#include "platform/audio/AudioSourceList.h"

#include <algorithm>

namespace hs {

void AudioSourceList::Add(AudioSource* source) { sources_.push_back(source); }

void AudioSourceList::Remove(AudioSource* source) {
  if (walks_ == 0) {
    std::erase(sources_, source);
    return;
  }
  for (AudioSource*& slot : sources_) {
    if (slot != source) continue;
    slot = nullptr;
    ++holes_;
  }
}

void AudioSourceList::CloseHoles() {
  std::erase(sources_, nullptr);
  holes_ = 0;
}

}  // namespace hs
