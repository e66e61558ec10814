#include "platform/json/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace hs {
namespace {

using Json = nlohmann::json;

// Strings and numbers go through the library (escaping, shortest round-trip numbers, ".0" on
// whole doubles so they read back as doubles). Containers are laid out here, in one pass.
std::string Leaf(const Json& leaf) {
  // Invalid UTF-8 is replaced rather than failing: a string set by code may hold any bytes.
  return leaf.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string LeafOf(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Bool:
      return value.asBool() ? "true" : "false";
    case JsonValue::Kind::Number:
      return value.isInteger() ? std::to_string(value.asInteger()) : Leaf(Json(value.asNumber()));
    case JsonValue::Kind::String:
      return Leaf(Json(value.asString()));
    default:
      return "null";
  }
}

void NewLine(int indent, int depth, std::string* out) {
  if (indent < 0) return;
  out->push_back('\n');
  out->append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(depth), ' ');
}

void Append(const JsonValue& value, int indent, int depth, std::string* out) {
  if (!value.isArray() && !value.isObject()) {
    out->append(LeafOf(value));
    return;
  }
  const bool object = value.isObject();
  out->push_back(object ? '{' : '[');
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (i > 0) out->push_back(',');
    NewLine(indent, depth + 1, out);
    if (object) {
      out->append(Leaf(Json(value.keys()[i])));
      out->append(indent < 0 ? ":" : ": ");
    }
    Append(value[i], indent, depth + 1, out);
  }
  if (value.size() > 0) NewLine(indent, depth, out);
  out->push_back(object ? '}' : ']');
}

}  // namespace

std::string JsonWriter::Write(const JsonValue& value, int indent) {
  std::string out;
  Append(value, indent, 0, &out);
  return out;
}

}  // namespace hs
