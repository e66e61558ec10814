/*
 * Turns key text into curves and gradients and back. Both parsers split the text at whitespace,
 * cut each token at its first colon through SplitKey and hand over the keys once the whole text
 * has passed, so a failed parse leaves the output as it was. ParseCurve also runs Smooth; Format
 * writes no tangents, so they are worked out anew when the text is read back.
 */
#include "sky/CurveText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace hs::game {
namespace {

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// "TIME:REST" into its two halves; false when there is no colon or the time is no number.
bool SplitKey(const std::string& token, float& time, std::string& rest, std::string* error) {
  const size_t colon = token.find(':');
  if (colon == std::string::npos) return Fail(error, "a key is TIME:VALUE, got \"" + token + "\"");
  double t = 0;
  if (!ParseNumber(token.substr(0, colon), t, error)) return false;
  // A NaN time would slip through the rising-order tests of both parsers, since comparing with NaN
  // gives false.
  if (!std::isfinite(t)) return Fail(error, "a key time must be finite, got \"" + token + "\"");
  time = static_cast<float>(t);
  rest = token.substr(colon + 1);
  return true;
}

std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// %g keeps six significant digits: 0.1234567 becomes 0.123457, so a value read back can differ
// slightly.
std::string Number(float x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(x));
  return buffer;
}

}  // namespace

bool CurveText::ParseCurve(const std::string& text, AnimationCurve& out, std::string* error) {
  std::vector<AnimationCurve::Keyframe> keys;
  for (const std::string& token : Tokens(text)) {
    AnimationCurve::Keyframe k;
    std::string rest;
    double value = 0;
    if (!SplitKey(token, k.time, rest, error) || !ParseNumber(rest, value, error)) return false;
    k.value = static_cast<float>(value);
    // Equal times fail too, which keeps the time differences that Smooth divides by above zero.
    if (!keys.empty() && k.time <= keys.back().time) return Fail(error, "curve keys must rise in time: " + token);
    keys.push_back(k);
  }
  if (keys.empty()) return Fail(error, "a curve needs at least one key");
  Smooth(keys);
  out = AnimationCurve(std::move(keys));
  return true;
}

bool CurveText::ParseGradient(const std::string& text, Gradient& out, std::string* error, float timeScale) {
  std::vector<Gradient::ColorKey> colors;
  std::vector<Gradient::AlphaKey> alphas;
  for (const std::string& token : Tokens(text)) {
    float time = 0;
    std::string rest;
    if (!SplitKey(token, time, rest, error)) return false;
    // Three components are an opaque colour.
    if (std::count(rest.begin(), rest.end(), ',') == 2) rest += ",1";
    Color c;
    if (!ParseColor(rest, c, error)) return false;
    // With a timeScale of 24, a key at hour 12 lands at 0.5. The order is tested on the divided
    // times, so the scale must be positive.
    time /= timeScale;
    if (!colors.empty() && time <= colors.back().time) return Fail(error, "gradient keys must rise in time: " + token);
    colors.push_back({c, time});
    alphas.push_back({c.a, time});
  }
  if (colors.empty()) return Fail(error, "a gradient needs at least one key");
  out.SetKeys(std::move(colors), std::move(alphas));
  return true;
}

std::string CurveText::Format(const AnimationCurve& curve) {
  std::string s;
  for (const auto& k : curve.keys()) s += (s.empty() ? "" : " ") + Number(k.time) + ":" + Number(k.value);
  return s;
}

std::string CurveText::Format(const Gradient& gradient) {
  std::string s;
  for (const auto& k : gradient.colorKeys()) {
    // Evaluating at the colour key's time picks up the alpha there; an alpha key at a time without
    // a colour key is not written.
    const Color c = gradient.Evaluate(k.time);
    s += (s.empty() ? "" : " ") + Number(k.time) + ":" + Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," +
         Number(c.a);
  }
  return s;
}

void CurveText::Smooth(std::vector<AnimationCurve::Keyframe>& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    float tangent = 0;
    if (i > 0 && i + 1 < keys.size()) {
      const float before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
      const float after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
      // Slopes 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler one. For "0:1 12:3 24:1" the
      // slopes at the middle key have opposite signs, so its tangent stays 0; the test also keeps
      // the sum from being zero.
      if (before * after > 0) tangent = 2 * before * after / (before + after);
    }
    keys[i].inTangent = keys[i].outTangent = tangent;
  }
}

}  // namespace hs::game
