/*
 * Compares, awaits and prints values of the running game. expect and until share ReadCheck, which
 * parses a comparison into a Check; expect tests it once, while until alternates tests and frames
 * up to a deadline. A comparison that does not hold throws a kFailed ScenarioError, while a badly
 * written line goes through Malformed. print and dump write to standard output and flush it.
 */
#include "app/CheckCommands.h"

#include <iostream>

#include "app/ObjectDump.h"
#include "app/PathResolver.h"
#include "app/ScenarioContext.h"
#include "app/ValueComparer.h"
#include "platform/runtime/TextExcerpt.h"

namespace hs {
namespace {

constexpr double kDefaultWithin = 60;

// QUERY OP VALUE [TOL], as expect and until write it.
struct Check {
  Query query;
  ValueComparer::Op op = ValueComparer::Op::Equal;
  ScenarioOperand expected;
  double tolerance = ValueComparer::kDefaultTolerance;
  // The check as the scenario wrote it, for the failure message.
  std::string text;

  // Reads the query into *actual; true when the comparison holds.
  bool Holds(Value* actual) const {
    *actual = QueryEvaluator::Evaluate(query);
    return ValueComparer::Holds(*actual, op, expected.Get(), tolerance);
  }
  [[noreturn]] void Fail(const Value& actual, const std::string& suffix = "") const {
    throw ScenarioError(ScenarioError::kFailed,
                        "expected " + Excerpt(text) + ", got " + ValueComparer::Text(actual) + suffix);
  }
};

Check ReadCheck(ScenarioArgs& a) {
  Check c;
  const size_t start = a.position();
  c.query = a.QueryArg();
  const std::string op = a.Word("an operator (== != < <= > >= contains ~=)");
  if (!ValueComparer::ParseOp(Excerpt(op), c.op)) Malformed(a.command() + ": unknown operator " + Excerpt(op));
  c.expected = a.Operand("a VALUE");
  // Only ~= takes a tolerance; after another operator a trailing number is left for End() to
  // refuse. The word "within" is left for until, so "~= 5 within 10" keeps the default tolerance.
  if (c.op == ValueComparer::Op::About && !a.done() && a.Peek() != "within") {
    c.tolerance = a.Number("a tolerance");
    if (c.tolerance < 0) Malformed(a.command() + ": a tolerance is >= 0");
  }
  c.text = a.RawSince(start);
  return c;
}

void Expect(ScenarioArgs& a) {
  const Check c = ReadCheck(a);
  a.End();
  Value actual;
  if (!c.Holds(&actual)) c.Fail(actual);
}

std::string Seconds(double s) {
  std::string text = std::to_string(s);
  // std::to_string writes six decimals: "2.500000" becomes "2.5", and "60.000000" becomes "60."
  // and then loses its dot.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

void Until(ScenarioArgs& a, ScenarioContext& context) {
  const Check c = ReadCheck(a);
  double within = kDefaultWithin;
  // Anything but `within` after the check is left over, and End() names it.
  std::string withinText = "60";
  if (a.Peek() == "within") {
    a.Word("within");
    // Peeked before Number takes the word, so that messages can quote it as written.
    withinText = a.Peek();
    within = a.Number("SECONDS");
    if (within < 0) Malformed("until: within needs SECONDS >= 0");
  }
  a.End();
  context.CheckSeconds(within, "until ... within " + Excerpt(withinText));
  const double deadline = context.elapsed() + within;
  Value actual;
  // The check comes before the deadline, so "within 0" still tests once and the state after the
  // last frame is tested before giving up.
  while (!c.Holds(&actual)) {
    if (context.Reached(deadline)) c.Fail(actual, " after " + Seconds(within) + " s");
    context.RunFrame();
  }
}

void Print(ScenarioArgs& a) {
  const Query q = a.QueryArg();
  a.End();
  std::cout << ValueComparer::Text(QueryEvaluator::Evaluate(q)) << std::endl;
}

void Dump(ScenarioArgs& a) {
  const std::string target = a.Word("a TARGET");
  a.End();
  ObjectDump::Write(std::cout, *PathResolver::TargetObject(target));
  std::cout.flush();
}

}  // namespace

void CheckCommands::Register(CommandTable& table, ScenarioContext& context) {
  table["expect"] = Expect;
  table["until"] = [&context](ScenarioArgs& a) { Until(a, context); };
  table["print"] = Print;
  table["dump"] = Dump;
}

}  // namespace hs
