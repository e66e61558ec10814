#include "platform/json/JsonReader.h"

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace hs {
namespace {

using Json = nlohmann::json;

bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Offset of the first byte outside string literals for which found(offset) holds, or the
// text's size. The parser's events carry no position, so errors raised by them locate
// themselves with this.
template <typename Found>
std::size_t FindOutsideStrings(const std::string& text, Found found) {
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (found(i)) return i;
  }
  return text.size();
}

std::string Where(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    ++line;
    lineStart = i + 1;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The library's messages start with an identifier in brackets; the rest already reads
// "parse error at line L, column C: ...".
std::string WithoutIdentifier(const std::string& message) {
  const std::size_t end = message.find("] ");
  return !message.empty() && message.front() == '[' && end != std::string::npos ? message.substr(end + 2) : message;
}

// Builds the tree from the parser's events. Containers being filled sit on a stack.
class TreeBuilder {
 public:
  explicit TreeBuilder(const std::string& text) : text_(text) {}

  bool null() { return Add(JsonValue()); }
  bool boolean(bool value) { return Add(JsonValue(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(JsonValue(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(JsonValue(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t& literal) {
    if (std::isfinite(value)) return Add(JsonValue(value));
    return FailAt(NumberOffset(literal), "number " + literal + " is out of range");
  }
  bool string(Json::string_t& value) { return Add(JsonValue(std::move(value))); }
  bool binary(Json::binary_t&) { return FailAt(0, "binary value in JSON text"); }
  bool start_object(std::size_t) { return Open(true); }
  bool key(Json::string_t& name) {
    open_.back().members.emplace_back(std::move(name), JsonValue());
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
    message_ = WithoutIdentifier(failure.what());
    return false;
  }

  void Fail(const std::string& message) { message_ = "parse error: " + message; }
  const std::string& Message() const { return message_; }
  JsonValue TakeRoot() { return std::move(root_); }

 private:
  struct Container {
    bool object = false;
    std::vector<std::pair<std::string, JsonValue>> members;
    std::vector<JsonValue> elements;
  };

  bool Add(JsonValue value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Container& top = open_.back();
    if (top.object) {
      top.members.back().second = std::move(value);
    } else {
      top.elements.push_back(std::move(value));
    }
    return true;
  }

  // The depth limit keeps the tree's recursive copy, write and destruction off deep stacks.
  bool Open(bool object) {
    if (open_.size() >= static_cast<std::size_t>(JsonValue::kMaxDepth)) {
      return FailAt(DepthOffset(),
                    "nesting deeper than " + std::to_string(JsonValue::kMaxDepth) + " levels");
    }
    open_.push_back(Container{object, {}, {}});
    return true;
  }

  bool Close() {
    Container done = std::move(open_.back());
    open_.pop_back();
    return Add(done.object ? JsonValue::Object(std::move(done.members))
                           : JsonValue::Array(std::move(done.elements)));
  }

  bool FailAt(std::size_t offset, const std::string& what) {
    message_ = "parse error at " + Where(text_, offset) + ": " + what;
    return false;
  }

  std::size_t DepthOffset() const {
    int depth = 0;
    return FindOutsideStrings(text_, [this, &depth](std::size_t i) {
      const char c = text_[i];
      if (c == '[' || c == '{') ++depth;
      if (c == ']' || c == '}') --depth;
      return depth > JsonValue::kMaxDepth;
    });
  }

  std::size_t NumberOffset(const std::string& literal) const {
    return FindOutsideStrings(text_, [this, &literal](std::size_t i) {
      const std::size_t end = i + literal.size();
      return text_.compare(i, literal.size(), literal) == 0 &&
             (i == 0 || !IsNumberChar(text_[i - 1])) &&
             (end >= text_.size() || !IsNumberChar(text_[end]));
    });
  }

  const std::string& text_;
  std::vector<Container> open_;
  JsonValue root_;
  std::string message_;
};

}  // namespace

std::optional<JsonValue> JsonReader::Read(const std::string& text, std::string* error) {
  TreeBuilder builder(text);
  bool parsed = false;
  try {
    parsed = Json::sax_parse(text, &builder);
  } catch (const std::exception& failure) {
    builder.Fail(failure.what());
  }
  if (parsed) return builder.TakeRoot();
  if (error) *error = builder.Message();
  return std::nullopt;
}

}  // namespace hs
