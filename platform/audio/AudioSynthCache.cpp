#include "platform/audio/AudioSynthCache.h"

#include <bit>
#include <map>
#include <tuple>

#include "platform/audio/AudioSynth.h"

namespace hs {
namespace {

// Floats by their bits, so that every value (a NaN too) is one key of a strict order.
using Key = std::tuple<int, uint32_t, uint32_t, uint32_t, int, uint32_t>;

Key KeyOf(const AudioSynthCache::Parameters& p) {
  return {static_cast<int>(p.kind),
          std::bit_cast<uint32_t>(p.seconds),
          std::bit_cast<uint32_t>(p.frequency),
          std::bit_cast<uint32_t>(p.frequency2),
          p.sampleRate,
          p.seed};
}

// Never destroyed: clips may outlive a plain static at program exit.
std::map<Key, std::shared_ptr<const std::vector<float>>>& Held() {
  static auto* held = new std::map<Key, std::shared_ptr<const std::vector<float>>>();
  return *held;
}

}  // namespace

std::shared_ptr<const std::vector<float>> AudioSynthCache::Samples(const Parameters& p) {
  auto& held = Held();
  const Key key = KeyOf(p);
  if (auto found = held.find(key); found != held.end()) return found->second;
  auto samples = std::make_shared<const std::vector<float>>(
      AudioSynth::Generate(p.kind, p.seconds, p.frequency, p.frequency2, p.sampleRate, p.seed));
  held.emplace(key, samples);
  return samples;
}

}  // namespace hs
