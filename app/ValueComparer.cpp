/*
 * Decides whether an actual value stands in a given relation to an expected one. The kind of the
 * actual value picks the comparison, and the expected side is used directly if it has the same
 * kind or else parsed from its text. Lists come back to Holds for their elements, so each element
 * follows the rules of its own kind. An operator that makes no sense for a kind, or an expected
 * text that cannot be parsed, is a malformed line and not a false result.
 */
#include "app/ValueComparer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/ScenarioError.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {
namespace {

using Op = ValueComparer::Op;

// One table serves both parsing and messages. Whole words are compared, so "<" standing before
// "<=" cannot capture it.
const std::pair<const char*, Op> kOps[] = {
    {"==", Op::Equal},        {"!=", Op::NotEqual},       {"<", Op::Less},   {"<=", Op::LessEqual}, {">", Op::Greater},
    {">=", Op::GreaterEqual}, {"contains", Op::Contains}, {"~=", Op::About},
};

const char* OpName(Op op) {
  for (const auto& [name, o] : kOps)
    if (o == op) return name;
  return "?";
}

[[noreturn]] void NotApplicable(Op op, const char* kind) {
  Malformed(std::string(OpName(op)) + " does not apply to " + kind);
}

// A text is passed on as it is and other kinds in their printed form, so the parsers below can
// work from one string.
std::string ExpectedText(const Value& expected) {
  return expected.kind() == Value::Kind::Text ? expected.asText() : ValueComparer::Text(expected);
}

// Fields are often floats: a literal that rounds to the same float is equal to it.
bool SameNumber(double a, double b) { return a == b || static_cast<float>(a) == static_cast<float>(b); }

// Equality is decided by the caller and overrides the raw order, which keeps the operators
// consistent. A float field holding 0.1 is slightly above the double 0.1, yet the two count as
// equal: ">" is false, while ">=" and "==" are true.
template <class T>
bool Ordered(Op op, const T& a, const T& b, bool equal) {
  switch (op) {
    case Op::Equal:
      return equal;
    case Op::NotEqual:
      return !equal;
    case Op::Less:
      return !equal && a < b;
    case Op::LessEqual:
      return equal || a < b;
    case Op::Greater:
      return !equal && a > b;
    case Op::GreaterEqual:
      return equal || a > b;
    default:
      return false;
  }
}

// The expected value is parsed before the operator is checked, so a bad number is reported first.
// The tolerance counts only for "~=" and its edge is included: with 0.5, an actual 10.5 is about
// 10.
bool CompareNumbers(double actual, Op op, const Value& expected, double tolerance) {
  double want = 0;
  std::string error;
  if (expected.kind() == Value::Kind::Number)
    want = expected.asNumber();
  else if (!ParseNumber(ExpectedText(expected), want, &error))
    Malformed("not a number: " + ExpectedText(expected));
  if (op == Op::Contains) NotApplicable(op, "numbers");
  if (op == Op::About) return std::fabs(actual - want) <= tolerance;
  return Ordered(op, actual, want, SameNumber(actual, want));
}

// A truth value has no order and no nearness, so only "==" and "!=" are accepted.
bool CompareBools(bool actual, Op op, const Value& expected) {
  bool want = false;
  std::string error;
  if (expected.kind() == Value::Kind::Bool)
    want = expected.asBool();
  else if (!ParseBool(ExpectedText(expected), want, &error))
    Malformed("not true or false: " + ExpectedText(expected));
  if (op == Op::Equal) return actual == want;
  if (op == Op::NotEqual) return actual != want;
  NotApplicable(op, "true/false");
}

// The tolerance applies to each component separately, not to the distance between the two values.
// With 0.5, the vector 0.5,0.5,0.5 is about 0,0,0 although it lies some 0.87 away. Operators other
// than "~=" compare exactly, without the float rounding allowed for plain numbers.
bool CompareComponents(const float* actual, const float* want, int n, Op op, double tolerance, const char* kind) {
  bool same = true;
  for (int i = 0; i < n; ++i) {
    const bool close = op == Op::About ? std::fabs(actual[i] - want[i]) <= tolerance : actual[i] == want[i];
    same = same && close;
  }
  if (op == Op::Equal || op == Op::About) return same;
  if (op == Op::NotEqual) return !same;
  NotApplicable(op, kind);
}

bool CompareVectors(const Vector3& actual, Op op, const Value& expected, double tolerance) {
  Vector3 want;
  std::string error;
  if (expected.kind() == Value::Kind::Vector)
    want = expected.asVector();
  else if (!ParseVector(ExpectedText(expected), want, &error))
    Malformed("not a vector x,y,z: " + ExpectedText(expected));
  // Both arrays must list the members in the same order, since the shared loop pairs them by
  // index.
  const float a[] = {actual.x, actual.y, actual.z};
  const float w[] = {want.x, want.y, want.z};
  return CompareComponents(a, w, 3, op, tolerance, "vectors");
}

bool CompareColors(const Color& actual, Op op, const Value& expected, double tolerance) {
  Color want;
  std::string error;
  if (expected.kind() == Value::Kind::Color)
    want = expected.asColor();
  else if (!ParseColor(ExpectedText(expected), want, &error))
    Malformed("not a colour r,g,b,a: " + ExpectedText(expected));
  // Alpha takes part as the fourth component, so two colours that differ only in opacity are not
  // equal.
  const float a[] = {actual.r, actual.g, actual.b, actual.a};
  const float w[] = {want.r, want.g, want.b, want.a};
  return CompareComponents(a, w, 4, op, tolerance, "colours");
}

// An element compares by its own kind, so a number element equals "30.0" as well as "30".
bool SameItem(const Value& item, const std::string& want) {
  // The printed form is tried first, and the second test runs only if it differs. That test parses
  // the wanted text as the element's kind, so asking a number element about "abc" ends as a
  // malformed line.
  return ValueComparer::Text(item) == want || ValueComparer::Holds(item, Op::Equal, Value::Text(want));
}

// Empty pieces are kept, so "1,,2" gives three, and an empty text still gives one.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    pieces.push_back(text.substr(start, comma - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

// Equal as a whole text, or element by element against the comma-separated pieces.
bool SameList(const Value& actual, const std::string& want) {
  if (ValueComparer::Text(actual) == want) return true;
  const std::vector<Value>& items = actual.items();
  const std::vector<std::string> pieces = SplitCommas(want);
  // The counts must agree before elements are paired by index. An element whose own text holds
  // commas is split over several pieces, so such a list depends on the whole-text test above.
  if (items.empty() || pieces.size() != items.size()) return false;
  for (size_t i = 0; i < items.size(); ++i)
    if (!SameItem(items[i], pieces[i])) return false;
  return true;
}

bool CompareLists(const Value& actual, Op op, const Value& expected) {
  const std::string want = ExpectedText(expected);
  if (op == Op::Contains) {
    // A list contains the wanted text when one whole element equals it; part of an element's text
    // is not enough. An empty list contains nothing.
    for (const Value& item : actual.items())
      if (SameItem(item, want)) return true;
    return false;
  }
  if (op == Op::Equal) return SameList(actual, want);
  if (op == Op::NotEqual) return !SameList(actual, want);
  NotApplicable(op, "lists");
}

bool CompareTexts(const std::string& actual, Op op, const Value& expected) {
  const std::string want = ExpectedText(expected);
  if (op == Op::Contains) return actual.find(want) != std::string::npos;
  if (op == Op::About) NotApplicable(op, "texts");
  // Texts are ordered character by character, not by numeric value, so "10" is less than "9".
  return Ordered(op, actual, want, actual == want);
}

}  // namespace

// When no operator matches, op keeps its earlier value, so the caller must check the result.
bool ValueComparer::ParseOp(const std::string& word, Op& op) {
  for (const auto& [name, o] : kOps)
    if (word == name) return op = o, true;
  return false;
}

std::string ValueComparer::Text(const Value& v) {
  if (v.isNull()) return "null";
  return v.ToString();
}

bool ValueComparer::Holds(const Value& actual, Op op, const Value& expected, double tolerance) {
  // Null is handled before the kind is looked at and behaves as the text "null". It can thus be
  // tested with == null or != null, whatever kind the value would otherwise have.
  if (actual.isNull()) return CompareTexts("null", op, expected);
  switch (actual.kind()) {
    case Value::Kind::Number:
      return CompareNumbers(actual.asNumber(), op, expected, tolerance);
    case Value::Kind::Bool:
      return CompareBools(actual.asBool(), op, expected);
    case Value::Kind::Vector:
      return CompareVectors(actual.asVector(), op, expected, tolerance);
    case Value::Kind::Color:
      return CompareColors(actual.asColor(), op, expected, tolerance);
    case Value::Kind::List:
      return CompareLists(actual, op, expected);
    case Value::Kind::Text:
      return CompareTexts(actual.asText(), op, expected);
    default:
      // The remaining kinds have no comparison of their own and are compared by their printed
      // form, under the rules for texts.
      return CompareTexts(Text(actual), op, expected);
  }
}

}  // namespace hs
