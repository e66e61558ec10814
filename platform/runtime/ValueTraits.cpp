/*
 * Parses text into bools, numbers, vectors and colours, and checks that numbers fit a narrower
 * type. Vectors and colours are split at commas and each part goes through ParseNumber, so they
 * accept the same number forms. The public parsers write their output only on success; failures
 * return false, with a message if the caller passed a place for it.
 */
#include "platform/runtime/ValueTraits.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace hs {
namespace {

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

std::string Trim(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// "x,y,z" or "(x,y,z)": the numbers of a vector or colour literal.
bool ParseList(const std::string& text, std::vector<double>& out, std::string* error) {
  std::string body = Trim(text);
  // Parentheses are removed only as a pair; "(1,2,3" fails because "(1" is not a number.
  if (body.size() >= 2 && body.front() == '(' && body.back() == ')') body = body.substr(1, body.size() - 2);
  out.clear();
  size_t begin = 0;
  for (;;) {
    const size_t comma = body.find(',', begin);
    double d = 0;
    // After the last comma the length passed to substr is huge and is clipped to the end of the
    // text. Empty parts fail, so "1,,2" and "1,2," are refused. The range check here keeps the
    // callers' casts to float valid.
    if (!ParseNumber(Trim(body.substr(begin, comma - begin)), d, error) || !FitsFloat(d, error)) return false;
    out.push_back(d);
    if (comma == std::string::npos) return true;
    begin = comma + 1;
  }
}

const std::map<std::string, Color>& NamedColors() {
  static const std::map<std::string, Color> names = {
      {"black", Color::black}, {"white", Color::white},   {"red", Color::red},         {"green", Color::green},
      {"blue", Color::blue},   {"yellow", Color::yellow}, {"clear", Color::clear},     {"gray", Color::gray},
      {"grey", Color::grey},   {"cyan", Color::cyan},     {"magenta", Color::magenta},
  };
  return names;
}

}  // namespace

bool ParseBool(const std::string& text, bool& out, std::string* error) {
  // The match is exact: "True" or " true" is refused.
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return Fail(error, "expected true or false, got \"" + Excerpt(text) + "\"");
}

bool ParseNumber(const std::string& text, double& out, std::string* error) {
  const std::string junk = "expected a number, got \"" + Excerpt(text) + "\"";
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars does not accept a leading plus sign.
  if (begin != end && *begin == '+') ++begin;
  // Only plain decimal forms: from_chars would also take "inf", "nan" and hexadecimal.
  if (begin == end || std::any_of(begin, end, [](char c) {
        // The letter e is let through for exponents such as "1e3"; from_chars still refuses a
        // misplaced one, as in "e5".
        return std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E';
      }))
    return Fail(error, junk);
  double value = 0;
  auto [stop, ec] = std::from_chars(begin, end, value);
  // The whole text must be used up: "1.2.3" stops after "1.2" and fails, and "1e999" is out of
  // range.
  if (ec != std::errc() || stop != end || !std::isfinite(value)) return Fail(error, junk);
  out = value;
  return true;
}

bool ParseVector(const std::string& text, Vector3& out, std::string* error) {
  std::vector<double> parts;
  if (!ParseList(text, parts, error)) return false;
  if (parts.size() != 3) return Fail(error, "expected a vector x,y,z, got \"" + Excerpt(text) + "\"");
  out = Vector3(static_cast<float>(parts[0]), static_cast<float>(parts[1]), static_cast<float>(parts[2]));
  return true;
}

bool ParseColor(const std::string& text, Color& out, std::string* error) {
  // Names are tried first, in lower case only, with blanks around them ignored.
  if (auto it = NamedColors().find(Trim(text)); it != NamedColors().end()) return out = it->second, true;
  std::vector<double> parts;
  if (!ParseList(text, parts, error)) return false;
  if (parts.size() != 3 && parts.size() != 4)
    return Fail(error, "expected a colour r,g,b,a or r,g,b, got \"" + Excerpt(text) + "\"");
  // Three numbers mean an opaque colour: "1,0,0" gets alpha 1.
  out = Color(static_cast<float>(parts[0]), static_cast<float>(parts[1]), static_cast<float>(parts[2]),
              parts.size() == 4 ? static_cast<float>(parts[3]) : 1.f);
  return true;
}

// The upper bound is exclusive because the largest 64-bit integers have no exact double, while the
// power of two just past them does. With bounds 0 and 256, 255 passes, but 256 and 1.5 fail with
// the range "0..255". NaN fails too, as it equals nothing.
bool FitsWhole(double d, double lowest, double pastHighest, std::string* error) {
  if (d == std::trunc(d) && d >= lowest && d < pastHighest) return true;
  char range[80];
  std::snprintf(range, sizeof range, "%.0f..%.0f", lowest, pastHighest - 1);
  return Fail(error, Value::Number(d).ToString() + " is not a whole number in " + range);
}

bool FitsFloat(double d, std::string* error) {
  // Written so that NaN, for which the comparison is false, is refused along with infinities.
  if (std::fabs(d) <= std::numeric_limits<float>::max()) return true;
  return Fail(error, Value::Number(d).ToString() + " is beyond the range of a float");
}

// A component stands for the object it belongs to; null or another kind of object gives null.
GameObject* AsGameObject(Object* o) {
  if (auto* g = dynamic_cast<GameObject*>(o)) return g;
  auto* c = dynamic_cast<Component*>(o);
  return c ? c->gameObject() : nullptr;
}

}  // namespace hs
