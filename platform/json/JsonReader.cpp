#include "platform/json/JsonReader.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace hs {
namespace {

using Json = nlohmann::json;

// Offset of the first byte outside string literals for which found(offset) holds, or the
// text's size. The parser's events carry no position, so an error raised in one locates
// itself with this.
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

// The library's message without its bracketed identifier and its own "parse error at line L,
// column C: " lead (which counts columns differently from ours).
std::string Detail(const std::string& message) {
  constexpr std::size_t kMaxLength = 160;
  std::string detail = message;
  const std::size_t identifierEnd = detail.find("] ");
  if (detail.starts_with("[") && identifierEnd != std::string::npos) {
    detail.erase(0, identifierEnd + 2);
  }
  const std::size_t leadEnd = detail.find(": ");
  if (detail.starts_with("parse error") && leadEnd != std::string::npos) detail.erase(0, leadEnd + 2);
  // The last token read can be long (an unterminated string runs to the end of the text).
  if (detail.size() > kMaxLength) detail = detail.substr(0, kMaxLength) + "...";
  return detail;
}

// Builds the tree from the parser's events. Containers being filled sit on a stack.
class TreeBuilder {
 public:
  explicit TreeBuilder(const std::string& text) : text_(text) {}

  bool null() { return Add(JsonValue()); }
  bool boolean(bool value) { return Add(JsonValue(value)); }
  bool number_integer(Json::number_integer_t value) { return Add(JsonValue(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(JsonValue(value)); }
  // The parser itself rejects numbers that overflow a double.
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(JsonValue(value)); }
  bool string(Json::string_t& value) { return Add(JsonValue(std::move(value))); }
  // Only raised by binary formats, never by text.
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(true); }
  bool key(Json::string_t& name) {
    open_.back().members.emplace_back(std::move(name), JsonValue());
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_array() { return Close(); }
  // position counts the bytes read, the offending one included.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& failure) {
    return FailAt(position > 0 ? position - 1 : 0, Detail(failure.what()));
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
      return FailAt(DepthOffset(), "nesting deeper than " + std::to_string(JsonValue::kMaxDepth) + " levels");
    }
    open_.push_back(Container{object, {}, {}});
    return true;
  }

  bool Close() {
    Container done = std::move(open_.back());
    open_.pop_back();
    return Add(done.object ? JsonValue::Object(std::move(done.members)) : JsonValue::Array(std::move(done.elements)));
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
