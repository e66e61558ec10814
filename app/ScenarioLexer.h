#pragma once
#include <string>
#include <vector>

namespace hs {

// One blank-separated word of a scenario line.
struct ScenarioToken {
  std::string text;     // quotes removed, escapes resolved
  std::string raw;      // as written, for messages
  bool quoted = false;  // began with a double quote: always a literal text
};

// Splits a scenario line into tokens. Blanks separate tokens; a double-quoted stretch may hold
// blanks and may sit inside a token (obj:"Name with blanks"); \" and \\ are the only escapes;
// a # at the start of a token begins a comment.
class ScenarioLexer {
 public:
  // False with *error set when a quote is not closed or an escape is not one of the two.
  static bool Tokenize(const std::string& line, std::vector<ScenarioToken>& out, std::string* error);
};

}  // namespace hs
