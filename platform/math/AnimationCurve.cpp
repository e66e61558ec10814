/*
 * Evaluates a scalar curve over keys held in keys_ sorted by time. The constructor sorts what it
 * is given and AddKey inserts at the sorted place, so Evaluate can binary-search for the two keys
 * around a time and blend them with Hermite. The static factories only choose the tangents.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace hs {

namespace {

bool EarlierThan(const AnimationCurve::Keyframe& a, const AnimationCurve::Keyframe& b) { return a.time < b.time; }

// Cubic Hermite between two keys; the tangents are slopes per unit of time.
float Hermite(const AnimationCurve::Keyframe& a, const AnimationCurve::Keyframe& b, float time) {
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

int AnimationCurve::AddKey(Keyframe key) {
  // upper_bound puts a key after those with the same time, which matches the order the
  // constructor's stable sort gives.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierThan);
  // Insert first: an iterator taken before the insert may be invalidated by it.
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // With time strictly between the first and last key, next is neither begin() nor end(), so both
  // dereferences are valid.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0}, EarlierThan);
  return Hermite(*std::prev(next), *next, time);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal slopes at both ends cancel the curvature: Linear(0, 0, 2, 10) has slope 5 and gives 5 at
  // time 1.
  const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value}, {t1, value}});
}

}  // namespace hs
