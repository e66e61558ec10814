#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/json/JsonValue.h"

namespace hs::game {

// Converts between the cloud copy (CloudVariables) and the profile text: a JSON object with the
// members "myKey" (level number, money and skill as decimal strings), "standardKey",
// "equipedKey" and "nitro", in that order, every value a JSON string.
class JsonUtil {
 public:
  // The members of a profile text that could be read.
  struct Profile {
    std::vector<int> importantValues;  // at least three entries
    std::string standardUnlockedItems;
    std::string equipedItem;
    std::string nitroValue;
  };
  template <class T>
  using Parser = std::function<std::optional<T>(const std::string&)>;

  JsonUtil() = delete;

  // The profile text of the cloud copy. Pure ASCII: any other character of the copy's texts is
  // written as a \u escape, so one byte per character holds it exactly.
  static std::string CollectionToJsonString();
  // The decimal texts of the integers, in order, as JSON strings; jsKey is not used.
  static JsonValue AddValueTOjObj(const std::vector<int>& inputArray, const std::string& jsKey);
  // Element i is parser applied to element i of the array member jsonKey of the JSON object
  // jsonString. Nothing when the text is no such object or an element is not a string that the
  // parser accepts.
  template <class T>
  static std::optional<std::vector<T>> JsonStringToArray(const std::string& jsonString, const std::string& jsonKey,
                                                         const Parser<T>& parser);
  // The string member jsonKey of the JSON object jsonString; empty text when there is none.
  static std::string JsonStringToGameString(const std::string& jsonString, const std::string& jsonKey);
  // A JSON object whose one member jsonKey holds the texts of the elements as JSON strings.
  template <class T>
  static std::string CollectionToJsonString(const std::vector<T>& arr, const std::string& jsonKey);

  // A signed 32-bit decimal integer: an optional '-' and digits, nothing else.
  static std::optional<int> ParseInt(const std::string& text);
  // Nothing for an empty text, and for one that cannot be read: not a JSON object, no "myKey"
  // array of at least three decimal strings. An unreadable text is logged (once).
  static std::optional<Profile> ReadProfile(const std::string& text);
  // Reads a profile text into the cloud copy; an empty or unreadable text changes nothing.
  // True when the copy was replaced.
  static bool JsonStringToCloudVariables(const std::string& text);
  static void ToCloudVariables(const Profile& profile);
  // The entry at Constants::level.
  static int LevelNumber(const Profile& profile);

 private:
  static std::optional<std::vector<std::string>> StringElements(const std::string& jsonString,
                                                                const std::string& jsonKey);
  static std::string StringsToJson(const std::vector<std::string>& texts, const std::string& jsonKey);
};

template <class T>
std::optional<std::vector<T>> JsonUtil::JsonStringToArray(const std::string& jsonString, const std::string& jsonKey,
                                                          const Parser<T>& parser) {
  const std::optional<std::vector<std::string>> texts = StringElements(jsonString, jsonKey);
  if (!texts) return std::nullopt;
  std::vector<T> values;
  values.reserve(texts->size());
  for (const std::string& text : *texts) {
    std::optional<T> value = parser(text);
    if (!value) return std::nullopt;
    values.push_back(std::move(*value));
  }
  return values;
}

template <class T>
std::string JsonUtil::CollectionToJsonString(const std::vector<T>& arr, const std::string& jsonKey) {
  std::vector<std::string> texts;
  texts.reserve(arr.size());
  for (const T& element : arr) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
      texts.emplace_back(element);
    } else {
      texts.push_back(std::to_string(element));
    }
  }
  return StringsToJson(texts, jsonKey);
}

}  // namespace hs::game
