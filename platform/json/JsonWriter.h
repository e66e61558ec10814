#pragma once

#include <string>

#include "platform/json/JsonValue.h"

namespace hs {

// Turns a JsonValue tree into JSON text (behind JsonValue::Dump).
class JsonWriter {
 public:
  JsonWriter() = delete;

  // indent < 0: compact, no blanks; otherwise one member or element per line.
  static std::string Write(const JsonValue& value, int indent);
};

}  // namespace hs
