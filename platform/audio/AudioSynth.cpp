/*
 * Turns a kind, a length and one or two frequencies into mono samples. Periodic kinds build a
 * frequency curve, integrate it into phases and shape those into a waveform; noisy kinds scale a
 * seeded random stream. Generate picks the path and decides which clips get faded ends. Nothing is
 * kept between calls, so equal arguments give equal samples.
 */
#include "platform/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/math/Mathf.h"

namespace hs {
namespace {

constexpr float kTwoPi = 2 * Mathf::PI;

// The frequency (Hz) at time t (s) of a periodic kind.
std::function<float(float)> FrequencyCurve(SynthKind kind, float f1, float f2, float seconds) {
  switch (kind) {
    case SynthKind::Chirp: {
      const float end = f2 > 0 ? f2 : 2 * f1;
      return [=](float t) { return f1 + (end - f1) * (seconds > 0 ? t / seconds : 0); };
    }
    case SynthKind::Siren: {
      const float high = f2 > 0 ? f2 : 1.5f * f1;
      // A whole number of wails over the clip, about one a second.
      const float wails = std::max(1.f, std::round(seconds));
      // The raised cosine runs from 0 to 1 and back once per wail, so the pitch starts and ends at
      // f1.
      return [=](float t) { return f1 + (high - f1) * 0.5f * (1 - std::cos(kTwoPi * wails * t / seconds)); };
    }
    default:
      return [=](float) { return f1; };
  }
}

// The phase (radians) at each sample, integrated from the frequency curve.
std::vector<float> Phases(const std::function<float(float)>& frequency, int count, int rate) {
  std::vector<float> phase(static_cast<size_t>(count));
  // Summed in double, since float rounding errors would pile up over a long clip.
  double acc = 0;
  for (int i = 0; i < count; ++i) {
    phase[static_cast<size_t>(i)] = static_cast<float>(acc);
    acc += kTwoPi * frequency(static_cast<float>(i) / static_cast<float>(rate)) / rate;
  }
  return phase;
}

// Stretches the phases so the clip holds whole cycles: the end meets the start when looping.
void WholeCycles(std::vector<float>& phase, double total) {
  const double cycles = total / kTwoPi;
  // Half a cycle or more rounds to at least one; less would round to zero and flatten the clip.
  // With 10.4 cycles the scale is 10 / 10.4, about 0.962.
  if (cycles < 0.5) return;
  const double scale = std::round(cycles) / cycles;
  for (float& p : phase) p = static_cast<float>(p * scale);
}

float Waveform(SynthKind kind, float phase) {
  if (kind != SynthKind::EngineHum) return std::sin(phase);
  // The three partials peak at different phases, so their sum stays below 1 and kPeak still bounds
  // the output.
  return 0.6f * std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.15f * std::sin(3 * phase);
}

struct XorShift {
  uint32_t state;
  float Next() {  // in [-1, 1]
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.f - 1.f;
  }
};

// Ramps both ends from zero, over 220 samples at 44100 Hz; the half-length cap keeps the two ramps
// of a short clip from overlapping.
void Fade(std::vector<float>& s, int rate) {
  const size_t n = std::min(s.size() / 2, static_cast<size_t>(AudioSynth::kFadeSeconds * static_cast<float>(rate)));
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= g;
    s[s.size() - 1 - i] *= g;
  }
}

std::vector<float> Periodic(SynthKind kind, int count, float seconds, float f1, float f2, int rate) {
  const auto curve = FrequencyCurve(kind, f1, f2, seconds);
  std::vector<float> phase = Phases(curve, count, rate);
  // The phase one step past the last sample, which is where a loop returns to sample 0.
  const double total = count > 0 ? phase.back() + kTwoPi * curve(seconds) / rate : 0;
  if (kind != SynthKind::Chirp) WholeCycles(phase, total);
  std::vector<float> out(phase.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = AudioSynth::kPeak * Waveform(kind, phase[i]);
  return out;
}

std::vector<float> Noise(SynthKind kind, int count, int rate, uint32_t seed) {
  // Xorshift never leaves a zero state, so seed 0 is replaced by 1.
  XorShift rng{seed ? seed : 1u};
  std::vector<float> out(static_cast<size_t>(count));
  const float decay = kind == SynthKind::Click ? 60.f : 0.f;  // a tick dies away in ~50 ms
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    out[static_cast<size_t>(i)] = AudioSynth::kPeak * rng.Next() * std::exp(-decay * t);
  }
  return out;
}

}  // namespace

std::vector<float> AudioSynth::Generate(SynthKind kind, float seconds, float frequency, float frequency2,
                                        int sampleRate, uint32_t seed) {
  const int rate = std::max(1, sampleRate);
  const int count = static_cast<int>(std::lround(std::max(0.f, seconds) * static_cast<float>(rate)));
  const bool noisy = kind == SynthKind::Noise || kind == SynthKind::Click;
  std::vector<float> out = noisy ? Noise(kind, count, rate, seed)
                                 : Periodic(kind, count, seconds, std::max(0.f, frequency), frequency2, rate);
  // These kinds can end at any level and would click; the others are fitted for looping, where a
  // fade would dip at every turn.
  if (noisy || kind == SynthKind::Chirp) Fade(out, rate);
  return out;
}

uint32_t AudioSynth::SeedOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace hs
