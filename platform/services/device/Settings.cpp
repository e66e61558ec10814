/*
 * Holds the loaded values in one process-wide map, and a lookup takes the caller's fallback when
 * the key is absent. LoadFile parses the whole document, gathers its string members in a separate
 * map and then replaces the shared one in a single step. Override writes into the same map, so a
 * later successful load discards what it set.
 */
#include "platform/services/device/Settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "platform/json/JsonValue.h"

namespace hs {
namespace {

// Built on first use, so a call made during another file's static initialisation still finds a
// live map.
std::map<std::string, std::string>& Values() {
  static std::map<std::string, std::string> values;
  return values;
}

void SetNotice(std::string* notice, const std::string& message) {
  if (notice) *notice = message;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool ReadFile(const std::string& path, std::string* text) {
  std::error_code ignored;
  // Turns away directories and other special files before opening; the error_code form reports a
  // failing check as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ignored)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

}  // namespace

std::string Settings::Get(const Setting& setting) { return Get(setting.key, setting.fallback); }

std::string Settings::Get(const std::string& key, const std::string& fallback) {
  auto found = Values().find(key);
  return found == Values().end() ? fallback : found->second;
}

bool Settings::Has(const std::string& key) { return Values().count(key) != 0; }

bool Settings::LoadFile(const std::string& path, std::string* notice) {
  // Cleared up front, so a message from an earlier call cannot survive a load that has nothing to
  // report.
  SetNotice(notice, "");
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) {
    Values().clear();
    return true;
  }
  std::string text;
  if (!ReadFile(path, &text)) {
    SetNotice(notice, "settings file " + Quoted(path) + " cannot be read; using the defaults");
    return false;
  }
  std::string error;
  std::optional<JsonValue> document = JsonValue::Parse(text, &error);
  // A failed parse and a valid document of another kind, such as an array, are both refused; only
  // the first has a parser message to pass on.
  if (!document || !document->isObject()) {
    const std::string reason = document ? "it is not a JSON object" : error;
    SetNotice(notice, "settings file " + Quoted(path) + " not used (" + reason + "); using the defaults");
    return false;
  }
  std::map<std::string, std::string> loaded;
  std::string skipped;
  for (const std::string& key : document->keys()) {
    const JsonValue& value = (*document)[key];
    if (value.isString()) {
      loaded[key] = value.asString();
      continue;
    }
    skipped += (skipped.empty() ? "" : ", ") + Quoted(key);
  }
  // Replacing instead of merging sends keys that the new file no longer names back to their
  // defaults.
  Values() = std::move(loaded);
  if (!skipped.empty()) {
    SetNotice(notice, "settings file " + Quoted(path) + ": values that are not texts were " + "ignored (" + skipped +
                          "); their defaults apply");
  }
  return true;
}

void Settings::Override(const std::string& key, const std::string& value) { Values()[key] = value; }

void Settings::Clear() { Values().clear(); }

}  // namespace hs
