/*
 * Holds one JSON value, with forgiving reads and strict writes. Reading the wrong kind, a missing
 * key or an index past the end yields false, zero, an empty string or a shared null, while adding
 * to a scalar aborts the process. Arrays and objects both keep their contents in values_, and for
 * an object keys_[i] names values_[i], so the two must change together.
 */
#include "platform/json/JsonValue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace hs {
namespace {

// Static, so references handed out for missing members stay valid and lookups can be chained:
// v["a"]["b"] is null when "a" is absent.
const JsonValue& NullValue() {
  static const JsonValue null;
  return null;
}

const std::string& EmptyString() {
  static const std::string empty;
  return empty;
}

const std::vector<std::string>& NoKeys() {
  static const std::vector<std::string> none;
  return none;
}

}  // namespace

JsonValue::JsonValue(bool value) : kind_(Kind::Bool), bool_(value) {}

JsonValue::JsonValue(double value) : kind_(Kind::Number), number_(value) {}

JsonValue::JsonValue(const char* value) : kind_(Kind::String), string_(value ? value : "") {}

JsonValue::JsonValue(std::string value) : kind_(Kind::String), string_(std::move(value)) {}

JsonValue JsonValue::Array(std::vector<JsonValue> elements) {
  JsonValue array;
  array.kind_ = Kind::Array;
  array.values_ = std::move(elements);
  return array;
}

// A repeated key keeps its first place and takes the last value: a=1, b=2, a=3 becomes a=3, b=2.
JsonValue JsonValue::Object(std::vector<std::pair<std::string, JsonValue>> members) {
  JsonValue object;
  object.kind_ = Kind::Object;
  std::unordered_map<std::string, std::size_t> position;
  for (auto& [key, value] : members) {
    auto [found, added] = position.try_emplace(key, object.keys_.size());
    if (!added) {
      object.values_[found->second] = std::move(value);
      continue;
    }
    // The key is moved only here, after position has taken its own copy.
    object.keys_.push_back(std::move(key));
    object.values_.push_back(std::move(value));
  }
  return object;
}

std::optional<JsonValue> JsonValue::Parse(const std::string& text, std::string* error) {
  return JsonReader::Read(text, error);
}

std::string JsonValue::Dump() const { return JsonWriter::Write(*this, -1); }

std::string JsonValue::Dump(int indent) const { return JsonWriter::Write(*this, indent); }

bool JsonValue::asBool() const { return kind_ == Kind::Bool && bool_; }

double JsonValue::asNumber() const { return kind_ == Kind::Number ? number_ : 0.0; }

std::int64_t JsonValue::asInteger() const {
  if (kind_ != Kind::Number) return 0;
  // Returned without passing through double, which cannot hold every integer above 2^53.
  if (integral_) return integer_;
  // 2^63 is exactly representable, so the bounds test is exact.
  constexpr double kLimit = 9223372036854775808.0;
  // Written as a negated range so that NaN fails too; casting NaN or an out-of-range value is
  // undefined. Inside the range the fraction is cut: -2.9 gives -2.
  if (!(number_ >= -kLimit && number_ < kLimit)) return 0;
  return static_cast<std::int64_t>(number_);
}

const std::string& JsonValue::asString() const { return kind_ == Kind::String ? string_ : EmptyString(); }

std::size_t JsonValue::size() const { return kind_ == Kind::Array || kind_ == Kind::Object ? values_.size() : 0; }

bool JsonValue::contains(const std::string& key) const {
  if (kind_ != Kind::Object) return false;
  for (const std::string& name : keys_) {
    if (name == key) return true;
  }
  return false;
}

const JsonValue& JsonValue::operator[](const std::string& key) const {
  if (kind_ != Kind::Object) return NullValue();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return values_[i];
  }
  return NullValue();
}

// Also works on objects, giving the value at that position in insertion order.
const JsonValue& JsonValue::operator[](std::size_t index) const {
  if (index >= size()) return NullValue();
  return values_[index];
}

const std::vector<std::string>& JsonValue::keys() const { return kind_ == Kind::Object ? keys_ : NoKeys(); }

void JsonValue::push_back(JsonValue element) {
  BecomeContainer(Kind::Array, "push_back");
  values_.push_back(std::move(element));
}

// Replaces an existing value in place, so keys stay unique and keep their order.
void JsonValue::set(const std::string& key, JsonValue value) {
  BecomeContainer(Kind::Object, "set");
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] != key) continue;
    values_[i] = std::move(value);
    return;
  }
  keys_.push_back(key);
  values_.push_back(std::move(value));
}

void JsonValue::BecomeContainer(Kind kind, const char* operation) {
  if (kind_ == kind) return;
  // A null turns into the container on its first push_back or set, so a tree can grow from null.
  if (kind_ == Kind::Null) {
    kind_ = kind;
    return;
  }
  std::fprintf(stderr, "JsonValue::%s used on a value that is not %s\n", operation,
               kind == Kind::Array ? "an array" : "an object");
  std::abort();
}

}  // namespace hs
