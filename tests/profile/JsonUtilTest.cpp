/*
 * Checks how a profile is turned into JSON text and back, and what is logged when a text cannot be
 * read. Most tests put known values into the static cloud copy with CloudCopy, convert, and
 * compare the static variables afterwards. Reading is all or nothing: a good text sets every
 * member and a bad one changes none. The log and the memory of reported texts are static too, so
 * the fixture clears them before each test.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "profile/CloudVariables.h"
#include "profile/JsonUtil.h"
#include "profile/ProfileLog.h"
#include "tests/profile/ProfileTestSupport.h"

namespace hs::game {
namespace {

using test::CloudCopy;
using test::ProfileText;

class JsonUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CloudCopy{}.Restore();
    Log::SetEcho(false);
    Log::Clear();
    // Clearing the log is not enough: ProfileLog remembers which texts it has reported and how
    // many, so without this reset a text from an earlier test could go unlogged here.
    ProfileLog::Reset();
  }
  void TearDown() override { Log::SetEcho(true); }
};

// The cast gives a signed count, so comparing it with int constants raises no sign mismatch.
int LogLines() { return static_cast<int>(Log::Lines().size()); }

TEST_F(JsonUtilTest, FreshProfileWritesTheFourMembersAndReadsBack) {
  CloudVariables::ImportantValues = {1, 0, 0};
  const std::string text = JsonUtil::CollectionToJsonString();
  EXPECT_EQ(text, R"({"myKey":["1","0","0"],"standardKey":"0","equipedKey":"0","nitro":"0"})");

  // Every member gets a value the text does not hold, so the checks below pass only if reading
  // really sets them.
  CloudCopy{{}, {7, 7, 7}, "x", "x", "x"}.Restore();
  ASSERT_TRUE(JsonUtil::JsonStringToCloudVariables(text));
  EXPECT_EQ(CloudVariables::ImportantValues, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(CloudVariables::StandardUnlockedItems, "0");
  EXPECT_EQ(CloudVariables::EquipedItem, "0");
  EXPECT_EQ(CloudVariables::NitroValue, "0");
}

TEST_F(JsonUtilTest, ReadableTextsSetTheWholeCloudCopy) {
  struct Row {
    const char* text;
    std::vector<int> values;
    const char* items;
    const char* equiped;
    const char* nitro;
  };
  // Only "myKey" is required. A member that is missing, or is not a string such as 5 or null,
  // reads as empty. Values beyond the third are kept, member order and white space do not matter,
  // and the last row reaches both ends of the int range.
  const Row rows[] = {
      {R"({"myKey":["20","350","-4"]})", {20, 350, -4}, "", "", ""},
      {" {\n \"nitro\" : \"3\", \"myKey\" : [ \"2\" , \"1\" , \"0\" ] } ", {2, 1, 0}, "", "", "3"},
      {R"({"myKey":["2","1","0","9"],"standardKey":"0,4,2","equipedKey":"4","nitro":"1"})",
       {2, 1, 0, 9},
       "0,4,2",
       "4",
       "1"},
      {R"({"myKey":["2147483647","-2147483648","0"],"standardKey":5,"equipedKey":null})",
       {2147483647, -2147483648, 0},
       "",
       "",
       ""},
  };
  for (const Row& row : rows) {
    CloudCopy{}.Restore();
    EXPECT_TRUE(JsonUtil::JsonStringToCloudVariables(row.text)) << row.text;
    EXPECT_EQ(CloudVariables::ImportantValues, row.values) << row.text;
    EXPECT_EQ(CloudVariables::StandardUnlockedItems, row.items) << row.text;
    EXPECT_EQ(CloudVariables::EquipedItem, row.equiped) << row.text;
    EXPECT_EQ(CloudVariables::NitroValue, row.nitro) << row.text;
  }
  EXPECT_EQ(LogLines(), 0);
}

// Each text is met twice: the copy stays as it was both times and one line is logged.
TEST_F(JsonUtilTest, UnreadableTextsLeaveTheCopyUnchangedAndAreLoggedOnce) {
  // Most rows break one rule: the root must be an object, "myKey" must be an array of at least
  // three, and its entries must be strings that hold whole ints. 2147483648 is one above the
  // largest int, and the last text lacks its closing brace.
  const char* texts[] = {
      "not json",
      R"(["1","0","0"])",
      R"({"standardKey":"0"})",
      R"({"myKey":"1,0,0"})",
      R"({"myKey":[1,0,0]})",
      R"({"myKey":["1","0"]})",
      R"({"myKey":["1","x","0"]})",
      R"({"myKey":["1.5","0","0"]})",
      R"({"myKey":[" 1","0","0"]})",
      R"({"myKey":["2147483648","0","0"]})",
      R"({"myKey":["1","0","0"])",
  };
  const CloudCopy before{3, {5, 6, 7}, "0,1", "1", "2"};
  for (const char* text : texts) {
    before.Restore();
    // Only the lines are cleared here, not ProfileLog's memory. Each text is new to it, so the
    // first read logs a line and the second stays silent.
    Log::Clear();
    EXPECT_FALSE(JsonUtil::JsonStringToCloudVariables(text)) << text;
    EXPECT_FALSE(JsonUtil::JsonStringToCloudVariables(text)) << text;
    EXPECT_EQ(CloudVariables::ImportantValues, before.importantValues) << text;
    EXPECT_EQ(CloudVariables::NitroValue, before.nitro) << text;
    // This must be an ASSERT, because the next line reads the first log line and would run past
    // the end of an empty log.
    ASSERT_EQ(LogLines(), 1) << text;
    EXPECT_NE(Log::Lines()[0].find("cannot be read"), std::string::npos) << Log::Lines()[0];
  }
  before.Restore();
  Log::Clear();
  EXPECT_FALSE(JsonUtil::JsonStringToCloudVariables(""));
  EXPECT_EQ(CloudVariables::ImportantValues, before.importantValues);
  EXPECT_EQ(LogLines(), 0) << "an empty text is absent, not unreadable";
}

// Damaged or hostile texts read again and again cost a bounded log and bounded memory, and every
// line is one short line whatever the text holds.
TEST_F(JsonUtilTest, TheLogOfUnreadableTextsIsBounded) {
  // One MiB of digits in a single value, ended by an "x" that makes it unreadable, tests that a
  // log line does not grow with the text it reports.
  const std::string huge(std::size_t{1} << 20, '7');
  JsonUtil::ReadProfile(R"({"myKey":[")" + huge + R"(x","0","0"]})");
  // The length is given because the text holds a zero byte, at which a plain C string would end
  // after "bad". It counts 3 + 1 + 4 + 1 + 11 = 20 bytes.
  JsonUtil::ReadProfile(std::string("bad\0text\nwith breaks", 20));
  // The number makes every text different, so none is dropped as a repeat and the limit itself is
  // what stops the log. The one line beyond kMaxReports is the closing notice checked at the end.
  for (int i = 0; i < 10 * ProfileLog::kMaxReports; ++i) {
    JsonUtil::ReadProfile("unreadable " + std::to_string(i) + std::string(1000, '#'));
  }
  ASSERT_EQ(LogLines(), ProfileLog::kMaxReports + 1);
  for (const std::string& line : Log::Lines()) {
    EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\0'), std::string::npos);
  }
  // This is the second text read above, with its zero byte and line break written out as \x00 and
  // \x0a.
  EXPECT_NE(Log::Lines()[1].find("bad\\x00text\\x0awith"), std::string::npos) << Log::Lines()[1];
  EXPECT_NE(Log::Lines().back().find("without a report"), std::string::npos);
}

// The saved game holds one ASCII byte per character: characters beyond ASCII that a cloud text
// brought in are escaped on the way out and come back unchanged.
TEST_F(JsonUtilTest, ProfileTextIsAsciiAndKeepsEveryCharacter) {
  CloudCopy{0, {3, 40, 50}, "0,4", "\xc3\xa9", "\xf0\x9f\x8d\x95"}.Restore();
  const std::string text = JsonUtil::CollectionToJsonString();
  // Where char is signed, a byte of 0x80 or more is negative and would pass the comparison without
  // the cast.
  for (char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << text;
  EXPECT_EQ(text, R"({"myKey":["3","40","50"],"standardKey":"0,4","equipedKey":"\u00e9","nitro":"\ud83c\udf55"})");

  CloudCopy{}.Restore();
  ASSERT_TRUE(JsonUtil::JsonStringToCloudVariables(text));
  EXPECT_EQ(CloudVariables::EquipedItem, "\xc3\xa9");
  EXPECT_EQ(CloudVariables::NitroValue, "\xf0\x9f\x8d\x95");
  EXPECT_EQ(JsonUtil::CollectionToJsonString(), text);
}

TEST_F(JsonUtilTest, GenericHelpers) {
  EXPECT_EQ(JsonUtil::AddValueTOjObj({4, -1, 0}, "ignored").Dump(), R"(["4","-1","0"])");
  const JsonUtil::Parser<int> toInt = JsonUtil::ParseInt;
  EXPECT_EQ(JsonUtil::JsonStringToArray<int>(R"({"k":["4","-1"]})", "k", toInt), (std::vector<int>{4, -1}));
  // One entry that does not parse, or a missing key, gives no array at all instead of a shorter
  // one. The string helper below returns an empty text in such cases, so its callers cannot tell
  // absent from empty.
  EXPECT_EQ(JsonUtil::JsonStringToArray<int>(R"({"k":["4","x"]})", "k", toInt), std::nullopt);
  EXPECT_EQ(JsonUtil::JsonStringToArray<int>(R"({"j":["4"]})", "k", toInt), std::nullopt);
  EXPECT_EQ(JsonUtil::JsonStringToGameString(R"({"k":"v"})", "k"), "v");
  EXPECT_EQ(JsonUtil::JsonStringToGameString(R"({"k":"v"})", "j"), "");
  EXPECT_EQ(JsonUtil::JsonStringToGameString("garbage", "k"), "");
  EXPECT_EQ(JsonUtil::CollectionToJsonString(std::vector<int>{1, 2}, "k"), R"({"k":["1","2"]})");
  EXPECT_EQ(JsonUtil::CollectionToJsonString(std::vector<std::string>{"a"}, "k"), R"({"k":["a"]})");
}

TEST_F(JsonUtilTest, ParseIntAcceptsSigned32BitDecimalsOnly) {
  // The whole text must be the number: spaces, a plus sign, a fraction or a hex prefix give no
  // value, while leading zeros are accepted. A number beyond the int range also gives no value and
  // does not wrap around.
  const std::pair<const char*, std::optional<int>> rows[] = {
      {"0", 0},
      {"007", 7},
      {"-5", -5},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"", std::nullopt},
      {"2147483648", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.0", std::nullopt},
      {"0x1", std::nullopt},
      {"-", std::nullopt},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(JsonUtil::ParseInt(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace hs::game
