/*
 * Makes arbitrary input printable and short enough to quote in a message. Bytes are escaped one by
 * one, and whole escaped pieces are gathered until the limit is reached; a cut is then marked with
 * "...". Both public functions take this path and differ only in whether the mark also gives the
 * full input size.
 */
#include "platform/runtime/TextExcerpt.h"

#include <cstdio>

namespace hs {
namespace {

std::string Escaped(unsigned char c) {
  switch (c) {
    case '\0':
      return "\\0";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
  if (c >= 0x20 && c != 0x7f) return std::string(1, static_cast<char>(c));
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", c);
  return hex;
}

bool IsContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// Escapes text and stops before `limit` characters would be passed; *used receives how many
// input bytes went in (never splitting a UTF-8 sequence).
std::string EscapeUpTo(std::string_view text, std::size_t limit, std::size_t* used) {
  std::string out;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const std::string piece = Escaped(static_cast<unsigned char>(text[i]));
    if (out.size() + piece.size() > limit) break;
    out += piece;
  }
  // With limit 2, a three-byte character stops at its third byte; both bytes already taken are
  // dropped again and only the mark remains.
  while (i < text.size() && i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) {
    --i;
    out.pop_back();
  }
  *used = i;
  return out;
}

std::string Clip(std::string_view text, std::size_t limit, bool countBytes) {
  std::size_t used = 0;
  std::string out = EscapeUpTo(text, limit, &used);
  if (used == text.size()) return out;
  // The mark comes on top of `limit`, so a clipped result can be longer than it.
  out += "...";
  if (countBytes) out += "(" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t limit) { return Clip(text, limit, true); }

std::string OneLine(std::string_view text, std::size_t limit) { return Clip(text, limit, false); }

}  // namespace hs
