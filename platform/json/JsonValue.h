#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace hs {

// A JSON document held as a tree of values. Objects keep their members in insertion order, so
// a written text has a stable key order. Reading a value as a kind it is not gives an empty
// result (false, 0, "", a null member) rather than an error.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool value);
  // Any integer type; an unsigned value beyond the signed 64-bit range is held as a double.
  template <std::integral T>
  requires(!std::same_as<T, bool>) JsonValue(T value) : kind_(Kind::Number) {
    if constexpr (std::is_unsigned_v<T>) {
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        number_ = static_cast<double>(value);
        return;
      }
    }
    integral_ = true;
    integer_ = static_cast<std::int64_t>(value);
    number_ = static_cast<double>(value);
  }
  JsonValue(double value);
  JsonValue(const char* value);
  JsonValue(std::string value);

  static JsonValue Array(std::vector<JsonValue> elements = {});
  // A repeated key keeps its first position and takes the last value.
  static JsonValue Object(std::vector<std::pair<std::string, JsonValue>> members = {});

  // Never throws. On failure returns nothing and sets *error (may be null) to one line giving
  // the position ("... at line L, column C: ..."). Nesting is limited to kMaxDepth levels.
  static std::optional<JsonValue> Parse(const std::string& text, std::string* error);
  static constexpr int kMaxDepth = 512;

  // Compact text with no blanks; with indent >= 0, one member or element per line.
  // Non-finite numbers are written as null; invalid UTF-8 in strings is replaced by U+FFFD.
  std::string Dump() const;
  std::string Dump(int indent) const;

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isNumber() const { return kind_ == Kind::Number; }
  // A number written without fraction or exponent that fits 64 bits (kept exactly).
  bool isInteger() const { return kind_ == Kind::Number && integral_; }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  bool asBool() const;
  double asNumber() const;
  // An integer exactly; another number truncated towards zero if it fits, else 0.
  std::int64_t asInteger() const;
  const std::string& asString() const;

  // Elements of an array or members of an object; 0 for any other kind.
  std::size_t size() const;
  bool contains(const std::string& key) const;
  // The member, or a null value when absent.
  const JsonValue& operator[](const std::string& key) const;
  // The element of an array, or the value of the index-th member of an object (in key order);
  // a null value when out of range.
  const JsonValue& operator[](std::size_t index) const;
  // Member names in order; empty for any other kind.
  const std::vector<std::string>& keys() const;

  // A null value becomes an empty array or object first. Using them on another kind is a
  // programming error and stops the program with a message.
  void push_back(JsonValue element);
  // Replaces an existing member in place, otherwise appends it.
  void set(const std::string& key, JsonValue value);

 private:
  void BecomeContainer(Kind kind, const char* operation);

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  bool integral_ = false;
  std::int64_t integer_ = 0;
  double number_ = 0.0;
  std::string string_;
  // Object member names, parallel to values_; values_ alone holds array elements.
  std::vector<std::string> keys_;
  std::vector<JsonValue> values_;
};

}  // namespace hs
