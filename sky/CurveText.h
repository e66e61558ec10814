#pragma once
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Gradient.h"
#include "platform/runtime/ValueTraits.h"

namespace hs::game {

// Curves and gradients written as text, for the authored day and for scenarios and the console:
// a curve is "TIME:VALUE" keys separated by blanks ("0:1 12:3 24:1"), a gradient
// "TIME:R,G,B[,A]" keys ("0:0.1,0.1,0.3 0.5:1,1,1"). Curves get smooth tangents that never
// overshoot their keys, so an intensity authored down to 0 never dips below it.
class CurveText {
 public:
  // `timeScale` divides every key time (the day file writes gradient keys in hours).
  static bool ParseCurve(const std::string& text, hs::AnimationCurve& out, std::string* error);
  static bool ParseGradient(const std::string& text, hs::Gradient& out, std::string* error, float timeScale = 1);
  static std::string Format(const hs::AnimationCurve& curve);
  static std::string Format(const hs::Gradient& gradient);
  // Tangents for keys in time order: the harmonic mean of the neighbouring slopes, flat at
  // the ends, at turning points and beside level stretches.
  static void Smooth(std::vector<hs::AnimationCurve::Keyframe>& keys);
};

}  // namespace hs::game

namespace hs {

template <>
struct ValueTraits<AnimationCurve> {
  static Value To(const AnimationCurve& c) { return Value::Text(game::CurveText::Format(c)); }
  static bool From(const Value& v, AnimationCurve& out, std::string* err) {
    return game::CurveText::ParseCurve(v.kind() == Value::Kind::Text ? v.asText() : v.ToString(), out, err);
  }
};

template <>
struct ValueTraits<Gradient> {
  static Value To(const Gradient& g) { return Value::Text(game::CurveText::Format(g)); }
  static bool From(const Value& v, Gradient& out, std::string* err) {
    return game::CurveText::ParseGradient(v.kind() == Value::Kind::Text ? v.asText() : v.ToString(), out, err);
  }
};

}  // namespace hs
