#include <algorithm>
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/store/SqliteDatabase.h"
#include "platform/store/StoreRecovery.h"
#include "tests/platform/store/StoreTestDir.h"

namespace hs {
namespace {

using StoreRecoveryTest = StoreTestDir;

constexpr StoreRecovery::Traits kTraits{"test store", "writes will fail", "nothing will be kept",
                                        std::chrono::milliseconds(100)};

// A readiness check that refuses the first `refusals` databases with report, then accepts.
StoreRecovery::Ready RefusingFirst(int refusals, const std::string& report) {
  auto left = std::make_shared<int>(refusals);
  return [left, report](SqliteDatabase&, std::string* error) {
    if (*left == 0) return true;
    --*left;
    *error = report;
    return false;
  };
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(StoreRecoveryTest, SideFilesMoveAsideWithTheUnusableFile) {
  const std::vector<std::string> suffixes = {"-journal", "-wal", "-shm"};
  // A directory cannot be opened, so SQLite leaves the side files as they are.
  std::filesystem::create_directory(File());
  for (const std::string& suffix : suffixes) WriteBytes(File() + suffix, "old" + suffix);

  std::string notice;
  auto database = StoreRecovery(kTraits, RefusingFirst(0, "")).Open(File(), &notice);
  ASSERT_TRUE(database);
  std::vector<std::string> aside = FilesStartingWith("prefs.db.corrupt-");
  ASSERT_EQ(aside.size(), 4u);
  const std::string moved = *std::min_element(aside.begin(), aside.end());
  EXPECT_TRUE(std::filesystem::is_directory(moved));
  for (const std::string& suffix : suffixes) {
    EXPECT_EQ(ReadBytes(moved + suffix), "old" + suffix);
    EXPECT_FALSE(std::filesystem::exists(File() + suffix)) << suffix;
  }
  EXPECT_TRUE(StartsWith(notice, "test store \"" + File() + "\" could not be read (cannot open")) << notice;
  EXPECT_TRUE(EndsWith(notice, "); moved it to \"" + moved + "\" and started a fresh one")) << notice;
}

struct NoticeCase {
  const char* name;
  bool underAFile;  // the path's parent is a regular file, so nothing can be created
  int refusals;
  std::string report;
  bool persistent;
  std::string head;  // follows `test store "<path>" `; empty for no notice at all
  std::string tail;
};

TEST_F(StoreRecoveryTest, TheNoticeSaysWhatBecameOfTheStore) {
  const std::string kept = "\" and started a fresh one";
  const std::string lost = "); running in memory only, nothing will be kept";
  const std::vector<NoticeCase> cases = {
      {"usable", false, 0, "", true, "", ""},
      {"nothing can be created", true, 0, "", false, "unusable (cannot open", lost},
      {"fresh one refused too", false, 2, "refused", false, "unusable (refused; moved to \"",
       "\"; cannot create a fresh one: refused" + lost},
      {"report over lines", false, 1, "first\nsecond", true, "could not be read (first; second); moved it to \"", kept},
      {"long report", false, 1, std::string(300, 'x'), true,
       "could not be read (" + std::string(200, 'x') + "...); moved it to \"", kept},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    if (c.underAFile) WriteBytes(File("file"), "x");
    const std::string path = c.underAFile ? File("file") + "/prefs.db" : File();

    std::string notice = "stale";
    auto database = StoreRecovery(kTraits, RefusingFirst(c.refusals, c.report)).Open(path, &notice);
    EXPECT_EQ(database != nullptr, c.persistent);
    EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
    if (c.head.empty()) {
      EXPECT_EQ(notice, "");
      continue;
    }
    EXPECT_TRUE(StartsWith(notice, "test store \"" + path + "\" " + c.head)) << notice;
    EXPECT_TRUE(EndsWith(notice, c.tail)) << notice;
  }
}

}  // namespace
}  // namespace hs
