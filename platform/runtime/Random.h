#pragma once
#include <cstdint>
#include <random>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace hs {

// The engine's seedable random source (docs/engine.md: Math conventions, Further choices).
class Random {
 public:
  static void InitState(uint32_t seed);
  // Inclusive at both ends; swapped when a > b.
  static float Range(float a, float b);
  // [min, max); returns min when max <= min.
  static int Range(int min, int max);
  static float value();               // [0, 1]
  static Vector3 insideUnitSphere();  // uniform in the closed unit ball
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  static std::mt19937& engine();
};

}  // namespace hs
