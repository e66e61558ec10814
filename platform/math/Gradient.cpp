/*
 * Evaluates a colour ramp made of two independent key lists. SetKeys sorts both by time, which the
 * binary search in Blend relies on, and Evaluate runs Blend once per list.
 */
#include "platform/math/Gradient.h"

#include <algorithm>
#include <utility>

#include "platform/math/Mathf.h"

namespace hs {

namespace {

// Piecewise-linear value of time-sorted keys, held at the ends.
template <typename Key, typename Value, typename Get>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float s = Mathf::InverseLerp(a.time, b.time, time);
  return get(a) + (get(b) - get(a)) * s;
}

}  // namespace

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  auto earlier = [](const auto& a, const auto& b) { return a.time < b.time; };
  // Keys with equal times keep their given order, so two colours at 0.5 make a hard step: the
  // first ends the ramp below it, the second starts at 0.5.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), earlier);
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), earlier);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color c = Blend(colorKeys_, time, Color::white, [](const ColorKey& k) { return k.color; });
  // Replaces the blended alpha of the colour keys, which therefore has no effect.
  c.a = Blend(alphaKeys_, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace hs
