#pragma once
#include <cstddef>
#include <vector>

namespace hs {

class AudioSource;

// The enabled sources, walked by the audio step in place, without a copy. A source removed
// during a walk leaves a hole that the walk skips and that is closed when the walk ends; a
// source added during a walk waits for the next one.
class AudioSourceList {
 public:
  void Add(AudioSource* source);
  void Remove(AudioSource* source);

  template <typename Visit>
  void Walk(Visit&& visit) {
    ++walks_;
    const std::size_t count = sources_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (AudioSource* source = sources_[i]) visit(*source);
    if (--walks_ == 0 && holes_ > 0) CloseHoles();
  }

 private:
  void CloseHoles();

  std::vector<AudioSource*> sources_;
  std::size_t holes_ = 0;
  int walks_ = 0;
};

}  // namespace hs
