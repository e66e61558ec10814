#include "platform/runtime/TextExcerpt.h"

#include <gtest/gtest.h>

namespace hs {
namespace {

TEST(TextExcerpt, EscapesControlBytesAndCutsLongText) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    size_t limit;
    const char* expected;
  };
  const Case cases[] = {
      {"plain words", 11, "plain words"},
      {"a\0b"s, 10, "a\\0b"},
      {"two\nlines\r\tand\x01", 40, "two\\nlines\\r\\tand\\x01"},
      {std::string(100, 'x'), 10, "xxxxxxxxxx...(100 bytes)"},
      {"xxxxxxxxx\n", 10, "xxxxxxxxx...(10 bytes)"},        // an escape is kept whole or not at all
      {"xxxxxxxxx\xc3\xa9", 10, "xxxxxxxxx...(11 bytes)"},  // nor is a UTF-8 sequence split
  };
  for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text, c.limit), c.expected);
  EXPECT_EQ(OneLine(std::string(20, 'y') + "\n", 10), "yyyyyyyyyy...");
  EXPECT_EQ(Excerpt(std::string(1 << 20, 'z')).size(), 60u + 3 + 15);
}

}  // namespace
}  // namespace hs
