#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/ValueTraits.h"

namespace hs {

// The synthesised sounds (the game ships no recordings).
enum class SynthKind {
  Tone,       // a sine at `frequency`
  Noise,      // white noise
  Chirp,      // a sweep from `frequency` to `frequency2` (default an octave up)
  EngineHum,  // a buzzing tone with harmonics, for engines
  Siren,      // a tone wailing between `frequency` and `frequency2` (default 1.5 x) once a second
  Click,      // a short decaying tick, for buttons
};

// A mono sound: float samples in [-1, 1] at a sample rate. Clips are shared by the sources that
// play them; the backend uploads each once (see AudioBackend).
class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 22050;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate);
  // Shares samples that other clips may hold too; they are never changed.
  AudioClip(std::string name, std::shared_ptr<const std::vector<float>> samples, int sampleRate);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  static std::shared_ptr<AudioClip> Create(const std::string& name, std::vector<float> samples,
                                           int sampleRate = kDefaultSampleRate);
  // Generates the clip, or shares the samples of an earlier clip made with the same kind,
  // length, frequencies, rate and name seed: each is a new clip. Periodic kinds are tuned to a whole number of cycles,
  // so that looping them does not click; the others fade in and out over a few milliseconds. The result depends only on
  // the arguments (noise is seeded from the name), never on the game's random source.
  static std::shared_ptr<AudioClip> Synth(const std::string& name, SynthKind kind, float seconds, float frequency = 440,
                                          float frequency2 = 0, int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  // Length in seconds.
  float length() const;
  int frequency() const { return sampleRate_; }
  int channels() const { return 1; }
  int sampleCount() const { return static_cast<int>(samples_->size()); }
  const std::vector<float>& samples() const { return *samples_; }
  // Unique for the run: what a backend keys its buffers by.
  uint64_t id() const { return id_; }

 private:
  friend class AudioBackend;
  std::string name_;
  std::shared_ptr<const std::vector<float>> samples_;
  int sampleRate_;
  uint64_t id_;
  uint64_t uploadedTo_ = 0;  // the backend generation holding this clip's samples
};

// Clips appear in registry fields by name; only "null" can be assigned from a scenario.
template <>
struct ValueTraits<std::shared_ptr<AudioClip>> {
  static Value To(const std::shared_ptr<AudioClip>& c) { return c ? Value::Text(c->name()) : Value(); }
  static bool From(const Value& v, std::shared_ptr<AudioClip>& out, std::string* err);
};

}  // namespace hs
