/*
 * Takes item button names apart at the underscore: Split does the cutting and the lookups read its
 * parts, with Index passing part 1 on to ParseIndex.
 */
#include "shops/ItemButtonName.h"

#include <algorithm>
#include <charconv>

namespace hs::game {
namespace {

constexpr char kNameSeparator = '_';

}  // namespace

// "Crimson_3" gives "Crimson" and "3". The text after the last separator is always added, so there
// is at least one part for DisplayName to take.
std::vector<std::string> ItemButtonName::Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string::npos) break;
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::string ItemButtonName::DisplayName(const std::string& name) { return Split(name, kNameSeparator).front(); }

std::string ItemButtonName::IndexText(const std::string& name) {
  const std::vector<std::string> parts = Split(name, kNameSeparator);
  return parts.size() > 1 ? parts[1] : std::string();
}

std::optional<int> ItemButtonName::Index(const std::string& name) { return ParseIndex(IndexText(name)); }

std::optional<int> ItemButtonName::ParseIndex(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first non-digit, so "3a" fails on last != end; "99999999999" fails as out
  // of range.
  if (text.empty() || error != std::errc() || last != end || value < 0) return std::nullopt;
  return value;
}

bool ItemButtonName::AnyPartEquals(const std::string& name, const std::string& text) {
  const std::vector<std::string> parts = Split(name, kNameSeparator);
  // Parts are compared whole: "3" matches "Crimson_3" but not "Crimson_13".
  return std::find(parts.begin(), parts.end(), text) != parts.end();
}

}  // namespace hs::game
