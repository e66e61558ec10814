/*
 * Interpolates colours channel by channel, alpha included, and formats them as text.
 */
#include "platform/math/Color.h"

#include <cstdio>

#include "platform/math/Mathf.h"

namespace hs {

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

std::string Color::ToString() const {
  char buffer[96];
  // Adding 0.0f turns a negative zero into plain zero, which %g prints without a minus sign.
  std::snprintf(buffer, sizeof buffer, "%g,%g,%g,%g", double(r + 0.0f), double(g + 0.0f), double(b + 0.0f),
                double(a + 0.0f));
  return buffer;
}

}  // namespace hs
