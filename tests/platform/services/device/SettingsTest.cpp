/*
 * Checks how a setting gets its value: from an override, from the loaded file or from its built-in
 * default. A load starts afresh, dropping what earlier loads and overrides left, and reports
 * trouble through its notice. Settings is static, so the fixture clears it before and after each
 * test.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/device/Settings.h"

namespace hs {
namespace {

constexpr Setting kUnit{"ads.unit", "built-in-unit"};
constexpr Setting kPlacement{"ads.placement", "built-in-placement"};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Clear();
    path_ = (std::filesystem::temp_directory_path() / ("hs_settings_" + std::to_string(getpid()) + ".json")).string();
  }
  void TearDown() override {
    Settings::Clear();
    // One test puts a directory at this path, and remove_all takes away either kind and accepts a
    // missing path.
    std::filesystem::remove_all(path_);
  }
  void Write(const std::string& text) { std::ofstream(path_, std::ios::trunc) << text; }

  std::string path_;
};

TEST_F(SettingsTest, FileValuesReplaceDefaultsAndALaterLoadReplacesTheFile) {
  EXPECT_EQ(Settings::Get(kUnit), "built-in-unit");
  Write(R"({"ads.unit": "from-file", "unrelated": "x"})");
  // The old text shows that a clean load empties the notice and does not just leave it alone.
  std::string notice = "stale";
  ASSERT_TRUE(Settings::LoadFile(path_, &notice));
  EXPECT_EQ(notice, "");
  EXPECT_EQ(Settings::Get(kUnit), "from-file");
  EXPECT_EQ(Settings::Get(kPlacement), "built-in-placement");

  Write(R"({"ads.placement": "second"})");
  ASSERT_TRUE(Settings::LoadFile(path_, &notice));
  // The second file doesn't mention ads.unit, so the value from the first file must not linger.
  EXPECT_EQ(Settings::Get(kUnit), "built-in-unit");
  EXPECT_EQ(Settings::Get(kPlacement), "second");

  Settings::Override("ads.unit", "console");
  EXPECT_EQ(Settings::Get(kUnit), "console");
}

TEST_F(SettingsTest, AMissingFileMeansDefaultsWithoutNotice) {
  Settings::Override("ads.unit", "earlier");
  std::string notice = "stale";
  EXPECT_TRUE(Settings::LoadFile(path_ + ".absent", &notice));
  EXPECT_EQ(notice, "");
  // Even a load that finds no file drops the earlier override.
  EXPECT_EQ(Settings::Get(kUnit), "built-in-unit");
}

struct BadFileCase {
  const char* label;
  const char* text;
  bool loaded;         // the file was used at all
  const char* notice;  // part of the notice
};

class SettingsBadFileTest : public SettingsTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(SettingsBadFileTest, UnusableContentIsReportedAndNeverHalfApplied) {
  const BadFileCase& row = GetParam();
  Write(row.text);
  std::string notice;
  EXPECT_EQ(Settings::LoadFile(path_, &notice), row.loaded);
  EXPECT_NE(notice.find(row.notice), std::string::npos) << notice;
  EXPECT_NE(notice.find(path_), std::string::npos) << notice;
  // In the row that loads, the text value is kept and only the number is skipped, so ads.placement
  // falls back to its default. In the other rows nothing is taken over, not even the readable
  // "kept".
  EXPECT_EQ(Settings::Get(kUnit), row.loaded ? "kept" : "built-in-unit");
  EXPECT_EQ(Settings::Get(kPlacement), "built-in-placement");
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsBadFileTest,
                         ::testing::Values(BadFileCase{"NotJson", R"({"ads.unit": "kept",)", false, "line 1"},
                                           BadFileCase{"NotAnObject", R"(["ads.unit", "kept"])", false,
                                                       "not a JSON object"},
                                           BadFileCase{"NonTextValues", R"({"ads.unit": "kept", "ads.placement": 7})",
                                                       true, "\"ads.placement\""}),
                         [](const auto& info) { return std::string(info.param.label); });

// Something does exist at the path, so this must not pass for the missing file that quietly means
// defaults.
TEST_F(SettingsTest, ADirectoryIsAnUnreadableFile) {
  std::filesystem::create_directories(path_);
  std::string notice;
  EXPECT_FALSE(Settings::LoadFile(path_, &notice));
  EXPECT_NE(notice.find("cannot be read"), std::string::npos) << notice;
}

}  // namespace
}  // namespace hs
