/*
 * A four-float colour value whose arithmetic treats alpha like the other channels, so adding or
 * scaling colours changes a as well. That lets interpolation be written as one expression over
 * whole colours.
 */
#pragma once

#include <string>

namespace hs {

// A linear RGBA colour of floats. Components are stored as given (not clamped).
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  // Only declared here, because Color is still incomplete inside its own body; the constexpr
  // definitions follow the struct.
  static const Color black, white, red, green, blue, yellow, clear, gray, grey, cyan, magenta;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  // Exact comparison per channel, so rounding differences count and a NaN channel makes a colour
  // unequal to itself.
  constexpr bool operator==(const Color&) const = default;

  // t is clamped to [0,1].
  static Color Lerp(Color from, Color to, float t);
  static Color LerpUnclamped(Color from, Color to, float t);
  // "r,g,b,a" with up to 6 significant digits each.
  std::string ToString() const;
};

constexpr Color operator*(float s, Color c) { return c * s; }

inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// Not the sum of red and green, which would be (1, 1, 0, 2).
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};

}  // namespace hs
