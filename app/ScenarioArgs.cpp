/*
 * Reads the words of one command from left to right, checking and converting each as it is taken.
 * Word and number readers take one token through Next, while QueryArg and Operand pass the shared
 * position to QueryEvaluator::Parse, which may take several. The tokens are held by reference and
 * must outlive the object.
 */
#include "app/ScenarioArgs.h"

#include <cmath>

#include "app/ScenarioError.h"
#include "platform/runtime/TextExcerpt.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {

// A literal comes back as text even when it looks like a number.
Value ScenarioOperand::Get() const { return isQuery ? QueryEvaluator::Evaluate(query) : Value::Text(literal); }

ScenarioArgs::ScenarioArgs(const std::vector<ScenarioToken>& tokens, std::string command)
    : tokens_(tokens), command_(std::move(command)) {}

std::string ScenarioArgs::Peek() const { return done() ? std::string() : tokens_[pos_].text; }

const ScenarioToken& ScenarioArgs::Next(const char* what) {
  if (done()) Malformed(command_ + " needs " + what);
  return tokens_[pos_++];
}

std::string ScenarioArgs::Word(const char* what) { return Next(what).text; }

std::string ScenarioArgs::OneOf(const char* what, std::initializer_list<const char*> options) {
  const std::string word = Word(what);
  std::string list;
  // The list for the message grows with each option passed over, so it is complete once none has
  // matched.
  for (const char* o : options) {
    if (word == o) return word;
    list += list.empty() ? o : std::string("|") + o;
  }
  Malformed(command_ + " needs " + what + " " + list + ", got " + Excerpt(word));
}

double ScenarioArgs::Number(const char* what) {
  const std::string word = Word(what);
  double out = 0;
  std::string error;
  // Infinity and NaN are refused too, so range checks made by callers meet finite values only.
  if (!ParseNumber(word, out, &error) || !std::isfinite(out)) Malformed(command_ + ": not a number: " + Excerpt(word));
  return out;
}

float ScenarioArgs::Float(const char* what) {
  const double out = Number(what);
  std::string error;
  // Checked before the cast, because converting a double outside float's range is undefined.
  if (!FitsFloat(out, &error)) Malformed(command_ + ": " + error);
  return static_cast<float>(out);
}

long long ScenarioArgs::Integer(const char* what, long long min, long long max) {
  const std::string word = Word(what);
  double out = 0;
  std::string error;
  // NaN fails here, as it equals nothing; an infinity equals its own floor and is stopped by the
  // range check below.
  if (!ParseNumber(word, out, &error) || out != std::floor(out))
    Malformed(command_ + ": not a whole number: " + Excerpt(word));
  if (out < static_cast<double>(min) || out > static_cast<double>(max))
    Malformed(command_ + ": " + Excerpt(word) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
  return static_cast<long long>(out);
}

Query ScenarioArgs::QueryArg() { return QueryEvaluator::Parse(tokens_, pos_); }

ScenarioOperand ScenarioArgs::Operand(const char* what) {
  const size_t start = pos_;
  const ScenarioToken& token = Next(what);
  ScenarioOperand operand;
  // Quoting lets a scenario write text that begins with @, and a lone @ is a literal as well.
  if (!token.quoted && token.text.size() > 1 && token.text[0] == '@') {
    operand.isQuery = true;
    // Next has already taken the token, so the position steps back for Parse to read it again
    // without its @.
    --pos_;
    operand.query = QueryEvaluator::Parse(tokens_, pos_, 1);
  } else {
    operand.literal = token.text;
  }
  // Built after parsing so that it includes the query's arguments: `@pref.int coins` gives both
  // words.
  operand.text = RawSince(start);
  return operand;
}

void ScenarioArgs::End() const {
  if (!done()) Malformed(command_ + ": unexpected " + Excerpt(tokens_[pos_].raw));
}

std::string ScenarioArgs::RawSince(size_t start) const {
  std::string out;
  for (size_t i = start; i < pos_ && i < tokens_.size(); ++i) out += (out.empty() ? "" : " ") + tokens_[i].raw;
  return out;
}

}  // namespace hs
