#pragma once
#include <climits>

#include "base/GameNamespace.h"

namespace hs::game {

// Arithmetic on stored and cloud counters (level, money, skill, scores): a result beyond the
// range of int stops at its end instead of wrapping, so a counter near the limit never turns
// into a large value of the other sign that would then be stored and synchronised.
class Saturating {
 public:
  Saturating() = delete;

  static constexpr int Add(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
  }

  static constexpr int Multiply(int a, int b) {
    int product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? INT_MAX : INT_MIN;
  }
};

}  // namespace hs::game
