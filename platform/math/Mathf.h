#pragma once

#include <limits>

namespace hs {

// Scalar helpers. Angles are in degrees unless a name says otherwise (Sin, Cos,
// Tan and the inverse functions work in radians).
struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  // The smallest positive float (a denormal).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  // v<a gives a, otherwise v>b gives b, otherwise v.
  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);
  // 1 for f >= 0 (so Sign(0) = 1), otherwise -1.
  static float Sign(float f);

  static float Lerp(float a, float b, float t);
  static float LerpUnclamped(float a, float b, float t);
  // Where value lies between a and b, clamped to [0,1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  // Wraps t into [0, length].
  static float Repeat(float t, float length);
  // Bounces t between 0 and length.
  static float PingPong(float t, float length);
  // Shortest signed difference target - current, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // Interpolates the short way round; the result is not wrapped.
  static float LerpAngle(float a, float b, float t);
  // A negative maxDelta moves away from target.
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  // Critically damped spring. Pass Infinity for no speed limit. deltaTime must be
  // the frame's delta: with deltaTime = 0 and current == target the velocity comes
  // back NaN, so callers running under a zero time scale must skip the call.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                               float deltaTime);

  // Halves round to even: Round(2.5) = 2, Round(11.5) = 12.
  static float Round(float f);
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);
  static float Floor(float f);
  static float Ceil(float f);
  // Equal within a relative tolerance of 1e-6 (or a few Epsilon near zero).
  static bool Approximately(float a, float b);

  static float Abs(float f);
  static int Abs(int i);
  static float Min(float a, float b);
  static int Min(int a, int b);
  static float Max(float a, float b);
  static int Max(int a, int b);

  static float Sqrt(float f);
  static float Pow(float f, float p);
  static float Exp(float p);
  // Natural logarithm; the two-argument form takes a base.
  static float Log(float f);
  static float Log(float f, float base);
  static float Log10(float f);
  static float Sin(float radians);
  static float Cos(float radians);
  static float Tan(float radians);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);

  // Smooth deterministic 2D gradient noise in [0,1].
  static float PerlinNoise(float x, float y);
};

}  // namespace hs
