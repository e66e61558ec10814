/*
 * Fixes how JSON text is read into values and written back. Most tests parse a text and compare
 * what Dump gives, so reader and writer check each other; others build values in code and look
 * only at the writing. Three ways of failing are kept apart: bad text gives no value and a message
 * with a position, reading a value as the wrong kind gives an empty result, and adding to the
 * wrong kind ends the process. The tests share no state, only the parsing helper below.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/JsonValue.h"

namespace hs {
namespace {

// For texts that ought to be valid. A failure is recorded with the text and the parser's message,
// and a null value is returned, so the calling test can go on without touching an empty optional.
JsonValue MustParse(const std::string& text) {
  std::string error;
  std::optional<JsonValue> value = JsonValue::Parse(text, &error);
  EXPECT_TRUE(value.has_value()) << text << ": " << error;
  return value.value_or(JsonValue());
}

// Texts already in compact form: parsing and writing them back gives the same text, also
// after a detour through the indented form.
TEST(JsonValueTest, CompactTextsRoundTrip) {
  // Among the things to survive are member order ("b" before "a"), the point in 1.0 that keeps it
  // from becoming an integer, the sign of -0.0 and a slash that stays unescaped.
  const std::vector<std::string> texts = {
      "null",
      "true",
      "false",
      "0",
      "-12",
      "1.5",
      "1.0",
      "-0.0",
      "0.1",
      "1e-07",
      R"("")",
      R"("a\"b\\c\n\t/")",
      "[]",
      "{}",
      R"([1,"2",[3,{"x":null}],false])",
      R"({"b":1,"a":{"d":[],"c":"x"}})",
      R"({"myKey":["1","0","0"],"standardKey":"0","equipedKey":"0","nitro":"0"})",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const JsonValue value = MustParse(text);
    EXPECT_EQ(value.Dump(), text);
    EXPECT_EQ(MustParse(value.Dump(2)).Dump(), text);
  }
}

TEST(JsonValueTest, BlanksBetweenTokensCarryNoMeaning) {
  // The blank inside the empty object disappears too.
  EXPECT_EQ(MustParse(" \n{ \"a\" :\t[ 1 , \"x\" ] ,\r\n\"b\":{ } }\n").Dump(), R"({"a":[1,"x"],"b":{}})");
}

TEST(JsonValueTest, IndentedLayoutPutsOneItemPerLine) {
  const JsonValue value = MustParse(R"({"a":[1,2],"b":{},"c":{"d":"e"}})");
  // Each level adds two spaces, and an empty object stays on its line.
  EXPECT_EQ(value.Dump(2),
            "{\n"
            "  \"a\": [\n"
            "    1,\n"
            "    2\n"
            "  ],\n"
            "  \"b\": {},\n"
            "  \"c\": {\n"
            "    \"d\": \"e\"\n"
            "  }\n"
            "}");
  // Zero still breaks the lines but indents nothing; only a negative number gives the compact
  // form.
  EXPECT_EQ(value.Dump(0), "{\n\"a\": [\n1,\n2\n],\n\"b\": {},\n\"c\": {\n\"d\": \"e\"\n}\n}");
  EXPECT_EQ(value.Dump(-1), value.Dump());
}

TEST(JsonValueTest, ProfileTextBuiltFromValuesKeepsItsMemberOrder) {
  JsonValue profile = JsonValue::Object();
  JsonValue values = JsonValue::Array();
  // The entries are stored as text, which is why the array reads "1","0","0" with quotes.
  for (int entry : {1, 0, 0}) values.push_back(std::to_string(entry));
  profile.set("myKey", values);
  profile.set("standardKey", "0");
  profile.set("equipedKey", "0");
  profile.set("nitro", "0");
  const std::string text = profile.Dump();
  EXPECT_EQ(text, R"({"myKey":["1","0","0"],"standardKey":"0","equipedKey":"0","nitro":"0"})");

  const JsonValue read = MustParse(text);
  EXPECT_EQ(read.keys(), (std::vector<std::string>{"myKey", "standardKey", "equipedKey", "nitro"}));
  ASSERT_TRUE(read["myKey"].isArray());
  EXPECT_EQ(read["myKey"].size(), 3u);
  EXPECT_EQ(read["myKey"][0].asString(), "1");
  EXPECT_TRUE(read.contains("nitro"));
  EXPECT_FALSE(read.contains("rank"));
}

TEST(JsonValueTest, KeyOrderIsInsertionOrderAndRepeatedKeysKeepTheirPlace) {
  JsonValue built;
  // A new value is null; the first set turns it into an object.
  built.set("z", 1);
  built.set("a", 2);
  built.set("m", 3);
  // Setting "a" again replaces its value but leaves it in second place. The list and the parser
  // follow the same rule below: the last value wins, the first position stays.
  built.set("a", "again");
  EXPECT_EQ(built.Dump(), R"({"z":1,"a":"again","m":3})");

  const JsonValue listed = JsonValue::Object({{"k", 1}, {"j", 2}, {"k", 3}});
  EXPECT_EQ(listed.Dump(), R"({"k":3,"j":2})");
  EXPECT_EQ(MustParse(R"({"k":1,"j":2,"k":3})").Dump(), R"({"k":3,"j":2})");
  // An index on an object counts members by position, so 1 is "j".
  EXPECT_EQ(listed[1].asInteger(), 2);
}

struct MalformedCase {
  std::string text;
  std::string where;  // expected in the message
};

// Lines and columns count from 1 and point at the character that cannot be accepted, or just past
// the end if the text stops short. In "[1,]" that is the bracket in column 4, and in "01" the
// second digit, since a number may not go on after a leading zero.
TEST(JsonValueTest, MalformedTextGivesAOneLineErrorWithPosition) {
  const std::vector<MalformedCase> cases = {
      {"", "line 1, column 1"},
      {"{", "line 1, column 2"},
      {"[1,]", "line 1, column 4"},
      {R"({"a" 1})", "line 1, column 6"},
      {"tru", "line 1, column 4"},
      {R"("unterminated)", "line 1, column 14"},
      {R"({"a":1} x)", "line 1, column 9"},
      {"01", "line 1, column 2"},
      {R"(["\ud800"])", "line 1, column 9"},
      {"\"a\nb\"", "line 1, column 3"},
      {"{\n\"a\":\n}", "line 3, column 1"},
      {"[1e400]", "line 1, column 6"},
      {std::string(JsonValue::kMaxDepth + 1, '['), "line 1, column 513"},
      {"[\"\\\"[\"," + std::string(JsonValue::kMaxDepth, '['), "line 1, column 519"},
  };
  for (const MalformedCase& c : cases) {
    // Cut short because the nesting cases are hundreds of characters long.
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(c.text, &error).has_value());
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
    // The message must stay on one line even when the text it complains about has line breaks.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // The message is optional: a null pointer is accepted and the result is the same.
    EXPECT_FALSE(JsonValue::Parse(c.text, nullptr).has_value());
  }
}

TEST(JsonValueTest, NestingUpToTheLimitIsAccepted) {
  // The deepest nesting allowed; one bracket more is an error in the test above.
  const int depth = JsonValue::kMaxDepth;
  const std::string text = std::string(depth, '[') + std::string(depth, ']');
  EXPECT_EQ(MustParse(text).Dump(), text);
}

TEST(JsonValueTest, UnicodeEscapesBecomeUtf8AndUtf8IsWrittenAsIs) {
  const JsonValue value = MustParse(R"("\u00e9\u20ac\ud83d\ude00\u0041")");
  // The literal is split before the A because a hex escape would take it as another digit.
  EXPECT_EQ(value.asString(),
            "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
            "A");
  EXPECT_EQ(value.Dump(),
            "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
            "A\"");
  // Control characters have no plain form in JSON, so they are written as escapes.
  EXPECT_EQ(JsonValue(std::string("\x01\x1f", 2)).Dump(), R"("\u0001\u001f")");
  // Bytes that are not UTF-8, set by code, still give valid JSON text.
  EXPECT_EQ(JsonValue("a\xFF"
                      "b")
                .Dump(),
            "\"a\xEF\xBF\xBD"
            "b\"");
}

struct NumberCase {
  std::string text;
  // Whether the number is held as a 64-bit integer, which depends on how it is written as well as
  // on its size: 100 is one, 100.0 is not.
  bool integer;
  std::string written;
};

TEST(JsonValueTest, LargeAndSmallNumbers) {
  const std::vector<NumberCase> cases = {
      {"9223372036854775807", true, "9223372036854775807"},
      {"-9223372036854775808", true, "-9223372036854775808"},
      // Beyond 64-bit integers: held as doubles, written in the shortest exact form.
      {"9223372036854775808", false, "9.223372036854776e+18"},
      {"123456789012345678901234567890", false, "1.2345678901234568e+29"},
      {"9007199254740993", true, "9007199254740993"},
      {"1e308", false, "1e+308"},
      {"-2.5E-3", false, "-0.0025"},
      {"5e-324", false, "5e-324"},
      {"100", true, "100"},
      {"100.0", false, "100.0"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.text);
    const JsonValue value = MustParse(c.text);
    EXPECT_TRUE(value.isNumber());
    EXPECT_EQ(value.isInteger(), c.integer);
    EXPECT_EQ(value.Dump(), c.written);
  }
  // This is 2^53 + 1, which a double cannot hold; it comes back exact only because integers are
  // not passed through one.
  EXPECT_EQ(MustParse("9007199254740993").asInteger(), 9007199254740993);
  // The fraction is cut off towards zero: -7.9 gives -7, not -8.
  EXPECT_EQ(MustParse("-7.9").asInteger(), -7);
  // Too large for 64 bits: the answer is 0, not the nearest limit.
  EXPECT_EQ(MustParse("1e300").asInteger(), 0);
  // An unsigned value above the signed range is not wrapped to a negative number but kept as a
  // double.
  EXPECT_EQ(JsonValue(std::numeric_limits<std::uint64_t>::max()).isInteger(), false);
  // JSON has no way to write infinity, so null takes its place and the text stays valid.
  EXPECT_EQ(JsonValue(std::numeric_limits<double>::infinity()).Dump(), "null");
}

TEST(JsonValueTest, ReadingAsAnotherKindGivesEmptyResults) {
  const JsonValue value = MustParse(R"({"n":5,"s":"text","a":[true]})");
  EXPECT_EQ(value["n"].asString(), "");
  EXPECT_EQ(value["s"].asNumber(), 0.0);
  EXPECT_FALSE(value["a"].asBool());
  EXPECT_TRUE(value["a"][0].asBool());
  EXPECT_TRUE(value["missing"].isNull());
  EXPECT_TRUE(value["a"][1].isNull());
  // A lookup in something that is not an object gives null, so a chain of lookups needs no check
  // at each link.
  EXPECT_TRUE(value["s"]["x"].isNull());
  EXPECT_EQ(value["s"].size(), 0u);
  EXPECT_TRUE(value["a"].keys().empty());
  // Positions in an array are not keys, even when written as text.
  EXPECT_FALSE(value["a"].contains("0"));
}

TEST(JsonValueDeathTest, AddingToAValueOfAnotherKindStops) {
  JsonValue text("x");
  // Runs in a child process that has to die with this message, so the test itself carries on.
  // Reading the wrong kind is forgiven, but a write would be lost silently.
  EXPECT_DEATH(text.push_back(1), "not an array");
  JsonValue array = JsonValue::Array();
  EXPECT_DEATH(array.set("k", 1), "not an object");
}

}  // namespace
}  // namespace hs
