/*
 * Tests the comparison behind scenario expectations. An operator's text goes through ParseOp, then
 * Holds compares an actual value with a query, which is read according to the actual value's kind.
 * A comparison that makes no sense throws a ScenarioError instead of returning false, so valid and
 * malformed pairs stand in separate tables.
 */
#include "app/ValueComparer.h"

#include <gtest/gtest.h>

#include "app/ScenarioError.h"

namespace hs {
namespace {

using Op = ValueComparer::Op;

// Shared by both tables; holds goes unread in the malformed one, where a throw is expected instead
// of a result.
struct CompareCase {
  Value actual;
  const char* op;
  const char* expected;
  bool holds;
};

TEST(ValueComparerTest, ComparesByTheKindOfTheQuery) {
  // 0.1f is about 0.1000000015, so a plain double comparison with 0.1 would call it greater; the
  // rows demand equality. With no tolerance given, ~= accepts 1.0004 against 1 and rejects 1.002.
  // Lists compare element by element and by length, so 1,2 does not equal 1.
  const CompareCase cases[] = {
      {Value::Number(3), "==", "3", true},
      {Value::Number(3), "==", "3.0", true},
      {Value::Number(0.1f), "==", "0.1", true},  // a float field against its literal
      {Value::Number(0.1f), ">", "0.1", false},
      {Value::Number(0.1f), ">=", "0.1", true},
      {Value::Number(2), "<", "10", true},  // numerically, not as text
      {Value::Number(2), "!=", "2", false},
      {Value::Number(1.0004), "~=", "1", true},
      {Value::Number(1.002), "~=", "1", false},
      {Value::Text("0"), "==", "0", true},  // a text compares with the text "0"
      {Value::Text("0.0"), "==", "0", false},
      {Value::Text("Mission Started!"), "contains", "Started", true},
      {Value::Text("abc"), "<", "abd", true},
      {Value::Bool(true), "==", "true", true},
      {Value::Bool(false), "!=", "true", true},
      {Value::Vec(Vector3(0, 1, 0)), "==", "0,1,0", true},
      {Value::Vec(Vector3(0, 1.0004f, 0)), "~=", "0,1,0", true},
      {Value::Vec(Vector3(0, 1.01f, 0)), "~=", "0,1,0", false},
      {Value::Col(Color(0, 1, 0, 1)), "==", "0,1,0,1", true},
      {Value::Col(Color(0, 1, 0, 0.5f)), "!=", "0,1,0,1", true},
      {Value(), "==", "null", true},
      {Value::Obj(nullptr), "!=", "null", false},
      {Value::List({Value::Text("a"), Value::Text("b")}), "contains", "b", true},
      {Value::List({Value::Text("ab")}), "contains", "a", false},  // elements, not substrings
      {Value::List({Value::Number(1), Value::Number(2)}), "==", "1,2", true},
      {Value::List({Value::Number(1), Value::Number(2)}), "==", "1.0,2", true},  // numbers numerically
      {Value::List({Value::Number(1), Value::Number(2)}), "!=", "1,2.5", true},
      {Value::List({Value::Number(1), Value::Number(2)}), "==", "1", false},
      {Value::List({Value::Number(0.1f), Value::Number(30)}), "contains", "30.0", true},
      {Value::List({Value::Number(0.1f)}), "contains", "0.1", true},
      {Value::List({Value::Bool(true)}), "contains", "true", true},
      {Value::List({}), "==", "", true},
  };
  for (const CompareCase& c : cases) {
    Op op;
    // The operator has no value until ParseOp succeeds, so a failure must stop the test here.
    ASSERT_TRUE(ValueComparer::ParseOp(c.op, op)) << c.op;
    EXPECT_EQ(ValueComparer::Holds(c.actual, op, Value::Text(c.expected)), c.holds)
        << c.actual.ToString() << " " << c.op << " " << c.expected;
  }
}

TEST(ValueComparerTest, ToleranceAndQueryValues) {
  // With a tolerance of 0.5, 10.4 is 0.4 away and holds; 10.6 is 0.6 away and does not.
  EXPECT_TRUE(ValueComparer::Holds(Value::Number(10.4), Op::About, Value::Text("10"), 0.5));
  EXPECT_FALSE(ValueComparer::Holds(Value::Number(10.6), Op::About, Value::Text("10"), 0.5));
  EXPECT_TRUE(ValueComparer::Holds(Value::Number(4), Op::Equal, Value::Number(4)));
  // The query need not be of the actual value's kind: the text 4 equals the number 4.
  EXPECT_TRUE(ValueComparer::Holds(Value::Text("4"), Op::Equal, Value::Number(4)));
  EXPECT_TRUE(ValueComparer::Holds(Value::Vec(Vector3(1, 2, 3)), Op::Equal, Value::Vec(Vector3(1, 2, 3))));
}

TEST(ValueComparerTest, MismatchedValuesAndOperatorsAreMalformed) {
  const CompareCase cases[] = {
      {Value::Number(3), "==", "three", false},    {Value::Number(3), "contains", "3", false},
      {Value::Bool(true), "==", "yes", false},     {Value::Bool(true), "<", "true", false},
      {Value::Vec(Vector3()), "==", "0,0", false}, {Value::Vec(Vector3()), "<", "0,0,0", false},
      {Value::Text("a"), "~=", "a", false},
  };
  for (const CompareCase& c : cases) {
    Op op;
    ASSERT_TRUE(ValueComparer::ParseOp(c.op, op));
    try {
      ValueComparer::Holds(c.actual, op, Value::Text(c.expected));
      // Reached only when Holds returned; the failure is recorded and the loop goes on to the next
      // pair. An exception of another type would leave the test.
      ADD_FAILURE() << c.actual.ToString() << " " << c.op << " " << c.expected << " was accepted";
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.exitCode(), ScenarioError::kMalformed);
    }
  }
  Op op;
  EXPECT_FALSE(ValueComparer::ParseOp("=", op));
}

}  // namespace
}  // namespace hs
