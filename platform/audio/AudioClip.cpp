/*
 * Wraps sample vectors as mono clips, each with its own id even when several share one vector.
 * Both factories and the vector constructor end in the shared-vector constructor, which keeps the
 * sample rate at 1 or more.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/AudioSynthCache.h"

namespace hs {
namespace {

uint64_t NextClipId() {
  // Counting starts at 1, and ids are not reused when a clip goes away.
  static uint64_t next = 0;
  return ++next;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : AudioClip(std::move(name), std::make_shared<const std::vector<float>>(std::move(samples)), sampleRate) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::vector<float>> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(std::max(1, sampleRate)), id_(NextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, std::vector<float> samples, int sampleRate) {
  return std::make_shared<AudioClip>(name, std::move(samples), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Synth(const std::string& name, SynthKind kind, float seconds, float frequency,
                                            float frequency2, int sampleRate) {
  // Clamped before the lookup, so the cache key, the generated samples and the clip all use the
  // same rate.
  const int rate = std::max(1, sampleRate);
  auto samples = AudioSynthCache::Samples({kind, seconds, frequency, frequency2, rate, AudioSynth::SeedOf(name)});
  return std::make_shared<AudioClip>(name, std::move(samples), rate);
}

// 44100 samples at 22050 per second give 2 seconds; an empty clip gives 0.
float AudioClip::length() const { return static_cast<float>(samples_->size()) / static_cast<float>(sampleRate_); }

bool ValueTraits<std::shared_ptr<AudioClip>>::From(const Value& v, std::shared_ptr<AudioClip>& out, std::string* err) {
  // Accepts a null value or the texts "null" and "none". On failure `out` keeps its clip.
  const bool isNull = v.isNull() || (v.kind() == Value::Kind::Text && (v.asText() == "null" || v.asText() == "none"));
  if (!isNull) {
    if (err) *err = "a clip can only be cleared (null), not assigned by name";
    return false;
  }
  out = nullptr;
  return true;
}

}  // namespace hs
