/*
 * Scalar maths for interpolation, angles, smoothing, rounding and noise, without any stored state;
 * SmoothDamp keeps its velocity in a variable owned by the caller. The angle functions reduce to
 * the plain ones: DeltaAngle finds the short way round through Repeat, and the others add that
 * difference to the current angle before interpolating or moving.
 */
#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdint>

namespace hs {

// A NaN value fails both comparisons and is returned as it is.
float Mathf::Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
  // Avoids 0/0. A descending range works too: InverseLerp(10, 0, 2.5) gives 0.75.
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// floor rather than truncation makes negative input wrap upwards: Repeat(-1, 360) is 359. The
// clamp catches results that rounding pushes just outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  // One full bounce is twice the length: for PingPong(5, 3), r is 5 and the result is 3 - |5 - 3|
  // = 1.
  const float r = Repeat(t, length * 2.0f);
  return length - std::fabs(r - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10 it is 20.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Returns target as given, so the result can differ from current by whole turns. Otherwise the
  // step follows the unwrapped angle: from 350 towards 10 by 5 gives 355.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Polynomial approximation of exp(-x), the decay of the spring over this step.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance the spring sees is what limits its speed; movedTarget is the nearer
  // target that results.
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float movedTarget = current - change;
  const float k = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * k) * e;
  float output = movedTarget + (change + k) * e;
  // Never pass the real target: stop on it instead.
  if ((target - current > 0.0f) == (output > target)) {
    // Reached when output lies beyond target in the direction of travel. The velocity becomes 0
    // for a nonzero deltaTime, so the next call does not start with leftover speed.
    output = target;
    currentVelocity = (output - target) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
  // Moves target to the equivalent angle nearest current, so the spring takes the short way and
  // its overshoot test compares unwrapped values.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// nearbyint follows the current rounding mode, round-to-nearest-even by default;
// std::round would send halves away from zero.
float Mathf::Round(float f) { return std::nearbyint(f); }
int Mathf::RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

bool Mathf::Approximately(float a, float b) {
  const float scale = Max(std::fabs(a), std::fabs(b));
  // The Epsilon term lets two zeros compare equal, as the comparison is strict. It is tiny, so 0
  // and 1e-7 are not approximately equal.
  return std::fabs(b - a) < Max(1e-6f * scale, Epsilon * 8.0f);
}

float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int i) { return i < 0 ? -i : i; }
float Mathf::Min(float a, float b) { return a < b ? a : b; }
int Mathf::Min(int a, int b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
int Mathf::Max(int a, int b) { return a > b ? a : b; }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float p) { return std::exp(p); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

namespace {

// Integer hash of a lattice point (a few rounds of multiply-xorshift).
std::uint32_t HashCell(std::int32_t ix, std::int32_t iy) {
  // Unsigned arithmetic makes negative coordinates and overflow wrap in a defined way.
  std::uint32_t h = (static_cast<std::uint32_t>(ix) * 0x8da6b343u) ^ (static_cast<std::uint32_t>(iy) * 0xd8163841u);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// Dot product of the cell's pseudo-random unit gradient with the offset (dx, dy).
float CornerGradient(std::int32_t ix, std::int32_t iy, float dx, float dy) {
  constexpr float d = 0.70710678f;
  constexpr float gx[8] = {1, -1, 0, 0, d, -d, d, -d};
  constexpr float gy[8] = {0, 0, 1, -1, d, d, -d, -d};
  // The low three bits pick one of eight directions; d is 1/√2, which gives the diagonals unit
  // length.
  const std::uint32_t i = HashCell(ix, iy) & 7u;
  return gx[i] * dx + gy[i] * dy;
}

// Quintic fade: zero first and second derivatives at the lattice points.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx);
  const auto iy = static_cast<std::int32_t>(fy);
  const float dx = x - fx;
  const float dy = y - fy;
  // Each corner takes the offset measured from itself, hence the -1 terms. Neighbouring cells hash
  // shared corners alike, so the noise joins up across cell edges. On a lattice point the offset
  // is zero and the result is 0.5.
  const float n00 = CornerGradient(ix, iy, dx, dy);
  const float n10 = CornerGradient(ix + 1, iy, dx - 1.0f, dy);
  const float n01 = CornerGradient(ix, iy + 1, dx, dy - 1.0f);
  const float n11 = CornerGradient(ix + 1, iy + 1, dx - 1.0f, dy - 1.0f);
  const float u = Fade(dx);
  const float v = Fade(dy);
  const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
  // Unit gradients keep 2D noise within ±√½; stretch that onto [0,1].
  return Clamp01(0.5f + n * 0.70710678f);
}

}  // namespace hs
