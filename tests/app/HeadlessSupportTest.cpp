/*
 * Tests two helpers that need no scene: frame-time statistics and the choice of the data
 * directory. The directory tests work on the real file system and change environment variables
 * through a guard, whose scopes nest so that each block starts from the values around it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/DataDirectory.h"
#include "app/FrameTimes.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

TEST(FrameTimesTest, NearestRankFigures) {
  FrameTimes t;
  EXPECT_EQ(t.Percentile(50), 0);
  // Added from largest to smallest, so the figures cannot lean on arrival order. With the values 1
  // to 100, the nearest rank for p is the p-th smallest, which is p itself.
  for (int ms = 100; ms >= 1; --ms) t.Add(ms);
  EXPECT_DOUBLE_EQ(t.Mean(), 50.5);
  EXPECT_EQ(t.Percentile(50), 50);
  EXPECT_EQ(t.Percentile(95), 95);
  EXPECT_EQ(t.Percentile(99), 99);
  EXPECT_EQ(t.Percentile(100), 100);
  EXPECT_EQ(t.Max(), 100);
}

// A soak's millions of frames keep the memory flat: past the exact samples the figures come from
// bins 1 % wide, mean and maximum still exact.
TEST(FrameTimesTest, ALongRunKeepsItsFiguresWithinOnePercent) {
  FrameTimes t;
  const size_t n = 300'000;  // more than four times the exact samples
  for (size_t i = 0; i < n; ++i) t.Add(1 + static_cast<double>(i % 1000) / 10);  // 1 to 100.9 ms, uniform
  EXPECT_EQ(t.count(), n);
  EXPECT_NEAR(t.Mean(), 50.95, 1e-6);
  EXPECT_EQ(t.Max(), 100.9);
  // Each value occurs 300 times, so ranks follow one run of 1000: p50 is its 500th value, 1 + 499
  // / 10 = 50.9, and p95 its 950th, 95.9.
  for (const auto& [p, expected] : {std::pair{50.0, 50.9}, {95.0, 95.9}, {99.0, 99.9}})
    EXPECT_NEAR(t.Percentile(p), expected, expected * 0.01) << "p" << p;
  EXPECT_EQ(t.Percentile(100), 100.9);
}

// Restores an environment variable when the test ends.
class EnvVar {
 public:
  // A null value unsets the variable. The old text is copied because setenv may invalidate what
  // getenv returned; name is kept as a bare pointer and must outlive the guard.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old, had_ = true;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~EnvVar() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(DataDirectoryTest, OverrideThenXdgThenHome) {
  const fs::path base = fs::temp_directory_path() / "hotslice-datadir-test";
  fs::remove_all(base);
  EnvVar home("HOME", (base / "home").c_str());
  std::string error;
  {
    EnvVar xdg("XDG_DATA_HOME", (base / "xdg").c_str());
    EXPECT_EQ(DataDirectory::ForUser("", &error)->path(), (base / "xdg" / "hotslice").string());
    EXPECT_EQ(DataDirectory::ForUser((base / "given").string(), &error)->path(), (base / "given").string());
  }
  {
    // A relative XDG path is passed over, not refused, and HOME takes its place. The base folder
    // was removed above, so ForUser itself must have created the directory.
    EnvVar relative("XDG_DATA_HOME", "relative/ignored");
    const auto dir = DataDirectory::ForUser("", &error);
    EXPECT_EQ(dir->path(), (base / "home" / ".local" / "share" / "hotslice").string());
    EXPECT_TRUE(fs::is_directory(dir->path()));
  }
  // Relative paths, which SQLite could also read as URIs ("file:"), are refused.
  for (const char* relative : {"file:", "relative/dir"}) {
    EXPECT_EQ(DataDirectory::ForUser(relative, &error), nullptr) << relative;
    EXPECT_NE(error.find("absolute"), std::string::npos) << error;
  }
  EnvVar noXdg("XDG_DATA_HOME", nullptr);
  {
    EnvVar relativeHome("HOME", "relative-home");
    EXPECT_EQ(DataDirectory::ForUser("", &error), nullptr);
  }
  EnvVar noHome("HOME", nullptr);
  EXPECT_EQ(DataDirectory::ForUser("", &error), nullptr);
  EXPECT_NE(error.find("--data-dir"), std::string::npos);
  fs::remove_all(base);
}

TEST(DataDirectoryTest, TemporaryIsRemovedWithItsContents) {
  std::string error;
  std::string path;
  {
    // The inner scope ends the directory object's life; the subfolder and the file make sure that
    // removal is recursive.
    const auto dir = DataDirectory::Temporary(&error);
    ASSERT_NE(dir, nullptr) << error;
    path = dir->path();
    fs::create_directories(fs::path(path) / "sub");
    std::ofstream(dir->File("prefs.sqlite")) << "x";
  }
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace hs
