#pragma once
#include <string>

#include "platform/runtime/Value.h"

namespace hs {

// The comparisons of `expect` and `until`, made by the kind of the query's value: numbers
// numerically, texts exactly, vectors and colours component-wise, booleans as true/false,
// references and records by their text, and lists by their text or element by element, each
// element by its own kind. The expected side is a literal (a text) or the value of another query.
class ValueComparer {
 public:
  enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains, About };
  static constexpr double kDefaultTolerance = 0.001;

  // False when the word is not an operator.
  static bool ParseOp(const std::string& word, Op& op);
  // Throws a malformed ScenarioError when the expected value cannot be read as the actual's
  // kind or the operator does not apply to it.
  static bool Holds(const Value& actual, Op op, const Value& expected, double tolerance = kDefaultTolerance);
  // The text a value shows in messages and `print`; null references read "null".
  static std::string Text(const Value& v);
};

}  // namespace hs
