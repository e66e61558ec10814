/*
 * Splits a scenario line into blank-separated tokens, keeping both the resolved text and the raw
 * spelling of each. A quoted stretch may stand anywhere in a token and joins what surrounds it:
 * `a"b c"d` is one token with the text `ab cd`.
 */
#include "app/ScenarioLexer.h"

namespace hs {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads a quoted stretch starting at line[i] == '"'; leaves i after the closing quote.
bool ReadQuoted(const std::string& line, size_t& i, std::string& text, std::string* error) {
  for (++i; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      ++i;
      return true;
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    if (i + 1 >= line.size() || (line[i + 1] != '"' && line[i + 1] != '\\')) {
      *error = "bad escape in quoted text (only \\\" and \\\\ are allowed)";
      return false;
    }
    // Taking the escaped character here keeps an escaped quote from reaching the closing test
    // above.
    text += line[++i];
  }
  *error = "unterminated quoted text";
  return false;
}

}  // namespace

bool ScenarioLexer::Tokenize(const std::string& line, std::vector<ScenarioToken>& out, std::string* error) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // Tested only where a token would start, so `a#b` keeps its #.
    if (line[i] == '#') return true;
    ScenarioToken token;
    token.quoted = line[i] == '"';
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) {
      if (line[i] != '"') {
        token.text += line[i++];
        continue;
      }
      if (!ReadQuoted(line, i, token.text, error)) return false;
    }
    token.raw = line.substr(start, i - start);
    out.push_back(std::move(token));
  }
  return true;
}

}  // namespace hs
