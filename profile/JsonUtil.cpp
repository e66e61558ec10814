/*
 * Turns the cloud copy into JSON text and back. Writing picks three integers and three texts from
 * CloudVariables, dumps them as one object and escapes the result to ASCII. Reading runs in
 * stages, from parsing to the array of strings to integers, and the first stage that fails fills
 * in a reason and ends the attempt. Only a completely read profile is assigned to CloudVariables,
 * so a failed read does not leave the shared state half replaced. The helpers for arrays of other
 * types use the same parsing but drop the reason.
 */
#include "profile/JsonUtil.h"

#include <charconv>

#include "base/Constants.h"
#include "profile/CloudVariables.h"
#include "profile/ProfileLog.h"

namespace hs::game {
namespace {

// A minimum, not an exact length: further entries are parsed and kept in the Profile too.
constexpr std::size_t kProfileValues = 3;

// code is below 0x10000.
void AppendEscape(unsigned code, std::string* out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out->append("\\u");
  for (int shift = 12; shift >= 0; shift -= 4) out->push_back(kHex[(code >> shift) & 0xF]);
}

// JSON text with every character beyond ASCII written as a \u escape (a surrogate pair above
// U+FFFF). Such characters only occur inside strings, where the escape means the same.
std::string AsciiOnly(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(utf8[i++]);
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four, leaving only payload bits to be joined with six from each following byte.
    unsigned code = lead & (0x3Fu >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    }
    i += length;
    if (code < 0x10000) {
      AppendEscape(code, &out);
      continue;
    }
    // U+1F600 leaves 0xF600 here; its upper bits 0x3D give 0xD83D and its lower ten bits 0x200
    // give 0xDE00.
    code -= 0x10000;
    AppendEscape(0xD800 + (code >> 10), &out);
    AppendEscape(0xDC00 + (code & 0x3FF), &out);
  }
  return out;
}

int EntryOrZero(const std::vector<int>& values, int index) {
  // The cast turns a negative index into a huge one, so it yields 0 like an index past the end.
  return static_cast<std::size_t>(index) < values.size() ? values[index] : 0;
}

std::optional<JsonValue> ParseObject(const std::string& text, std::string* reason) {
  std::string error;
  std::optional<JsonValue> parsed = JsonValue::Parse(text, &error);
  if (!parsed) {
    *reason = "not JSON: " + error;
    return std::nullopt;
  }
  if (!parsed->isObject()) {
    *reason = "not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

std::optional<std::vector<std::string>> Strings(const JsonValue& object, const std::string& key, std::string* reason) {
  const JsonValue& array = object[key];
  if (!array.isArray()) {
    *reason = "no \"" + key + "\" array";
    return std::nullopt;
  }
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (!array[i].isString()) {
      *reason = "\"" + key + "\" entry " + std::to_string(i) + " is not a string";
      return std::nullopt;
    }
    texts.push_back(array[i].asString());
  }
  return texts;
}

std::optional<std::vector<int>> ImportantValues(const JsonValue& object, std::string* reason) {
  const std::optional<std::vector<std::string>> texts = Strings(object, Constants::myKey, reason);
  if (!texts) return std::nullopt;
  if (texts->size() < kProfileValues) {
    *reason = "\"" + Constants::myKey + "\" has " + std::to_string(texts->size()) + " entries, not " +
              std::to_string(kProfileValues);
    return std::nullopt;
  }
  std::vector<int> values;
  for (const std::string& text : *texts) {
    const std::optional<int> value = JsonUtil::ParseInt(text);
    if (!value) {
      *reason = "\"" + Constants::myKey + "\" entry \"" + text + "\" is not a decimal integer";
      return std::nullopt;
    }
    values.push_back(*value);
  }
  return values;
}

std::string StringMember(const JsonValue& object, const std::string& key) { return object[key].asString(); }

std::optional<JsonUtil::Profile> TryReadProfile(const std::string& text, std::string* reason) {
  const std::optional<JsonValue> object = ParseObject(text, reason);
  if (!object) return std::nullopt;
  std::optional<std::vector<int>> values = ImportantValues(*object, reason);
  if (!values) return std::nullopt;
  // Only the myKey array decides whether the profile is readable; the three texts are taken
  // without a type check or a reason.
  return JsonUtil::Profile{std::move(*values), StringMember(*object, Constants::standardKey),
                           StringMember(*object, Constants::equipedKey), StringMember(*object, Constants::nitroKey)};
}

}  // namespace

std::string JsonUtil::CollectionToJsonString() {
  const std::vector<int>& values = CloudVariables::ImportantValues;
  // The order here becomes the array order in the text, and LevelNumber later indexes that array
  // with Constants::level, so both must agree. A copy too short for an index writes "0" in that
  // slot.
  const std::vector<int> slots{EntryOrZero(values, Constants::level), EntryOrZero(values, Constants::earnedAmount),
                               EntryOrZero(values, Constants::skills)};
  const JsonValue profile = JsonValue::Object({
      {Constants::myKey, AddValueTOjObj(slots, Constants::myKey)},
      {Constants::standardKey, CloudVariables::StandardUnlockedItems},
      {Constants::equipedKey, CloudVariables::EquipedItem},
      {Constants::nitroKey, CloudVariables::NitroValue},
  });
  return AsciiOnly(profile.Dump());
}

JsonValue JsonUtil::AddValueTOjObj(const std::vector<int>& inputArray, const std::string& /*jsKey*/) {
  JsonValue array = JsonValue::Array();
  for (int value : inputArray) array.push_back(std::to_string(value));
  return array;
}

std::string JsonUtil::JsonStringToGameString(const std::string& jsonString, const std::string& jsonKey) {
  std::string reason;
  const std::optional<JsonValue> object = ParseObject(jsonString, &reason);
  return object ? StringMember(*object, jsonKey) : std::string();
}

std::optional<int> JsonUtil::ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use and reports overflow as an error: "12a"
  // fails because stop is not end, "2147483648" because of the range, and " 7" or "+7" because it
  // accepts neither leading blanks nor a plus sign.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<JsonUtil::Profile> JsonUtil::ReadProfile(const std::string& text) {
  // Returns before the log call, so a text that was simply not there yet is not reported as
  // unreadable.
  if (text.empty()) return std::nullopt;
  std::string reason;
  std::optional<Profile> profile = TryReadProfile(text, &reason);
  if (!profile) ProfileLog::Unreadable("profile text", text, reason);
  return profile;
}

bool JsonUtil::JsonStringToCloudVariables(const std::string& text) {
  const std::optional<Profile> profile = ReadProfile(text);
  if (!profile) return false;
  ToCloudVariables(*profile);
  return true;
}

void JsonUtil::ToCloudVariables(const Profile& profile) {
  CloudVariables::ImportantValues = profile.importantValues;
  CloudVariables::StandardUnlockedItems = profile.standardUnlockedItems;
  CloudVariables::EquipedItem = profile.equipedItem;
  CloudVariables::NitroValue = profile.nitroValue;
}

// Indexes without a bounds check and relies on the minimum length that ReadProfile enforces; a
// Profile built by hand must keep to it.
int JsonUtil::LevelNumber(const Profile& profile) { return profile.importantValues[Constants::level]; }

std::optional<std::vector<std::string>> JsonUtil::StringElements(const std::string& jsonString,
                                                                 const std::string& jsonKey) {
  std::string reason;
  const std::optional<JsonValue> object = ParseObject(jsonString, &reason);
  return object ? Strings(*object, jsonKey, &reason) : std::nullopt;
}

std::string JsonUtil::StringsToJson(const std::vector<std::string>& texts, const std::string& jsonKey) {
  JsonValue array = JsonValue::Array();
  for (const std::string& text : texts) array.push_back(text);
  return AsciiOnly(JsonValue::Object({{jsonKey, std::move(array)}}).Dump());
}

}  // namespace hs::game
