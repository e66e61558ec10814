#pragma once
#include <string>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/runtime/Value.h"

namespace hs {

// One scenario query: a query word with its arguments (`pref.int KEY`, `ads.shown first
// rewarded`, `time.now`) or a reference path (`ComponentsController.bike.position.y`).
struct Query {
  std::string head;               // the query word, or empty for a reference path
  std::vector<std::string> args;  // the words after it; for a reference path, the path
  std::string text;               // as written, for messages
};

// Reads and evaluates queries. Names that do not exist and services not wired yet throw a
// malformed ScenarioError.
class QueryEvaluator {
 public:
  // Reads one query starting at tokens[pos] (skipping `skip` leading characters of that token,
  // the @ of an operand) and advances pos past it.
  static Query Parse(const std::vector<ScenarioToken>& tokens, size_t& pos, size_t skip = 0);
  static Value Evaluate(const Query& query);
};

}  // namespace hs
