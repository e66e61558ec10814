#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonValue.h"

namespace hs {

// Turns JSON text into a JsonValue tree (behind JsonValue::Parse).
class JsonReader {
 public:
  JsonReader() = delete;

  // Never throws; on failure returns nothing and sets *error (may be null) to one line.
  static std::optional<JsonValue> Read(const std::string& text, std::string* error);
};

}  // namespace hs
