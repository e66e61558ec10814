#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "app/QueryEvaluator.h"
#include "app/ScenarioLexer.h"
#include "platform/runtime/Value.h"

namespace hs {

// A VALUE of a scenario line: a literal, or `@QUERY`, read again each time it is asked for.
struct ScenarioOperand {
  bool isQuery = false;
  Query query;
  std::string literal;
  std::string text;  // as written
  Value Get() const;
};

// The words of one command after the command word, read left to right. Every reader throws a
// malformed ScenarioError naming the command and what was missing or wrong.
class ScenarioArgs {
 public:
  ScenarioArgs(const std::vector<ScenarioToken>& tokens, std::string command);

  const std::string& command() const { return command_; }
  bool done() const { return pos_ >= tokens_.size(); }
  // The next word without taking it; empty when there is none.
  std::string Peek() const;
  std::string Word(const char* what);
  std::string OneOf(const char* what, std::initializer_list<const char*> options);
  double Number(const char* what);
  // A number that a float holds (coordinates, axis values).
  float Float(const char* what);
  // A whole number in [min, max].
  long long Integer(const char* what, long long min, long long max);
  Query QueryArg();
  ScenarioOperand Operand(const char* what);
  // Throws when words are left over.
  void End() const;
  // The words from `start` up to the current position, as written.
  std::string RawSince(size_t start) const;
  size_t position() const { return pos_; }

 private:
  const ScenarioToken& Next(const char* what);
  const std::vector<ScenarioToken>& tokens_;
  std::string command_;
  size_t pos_ = 1;
};

}  // namespace hs
