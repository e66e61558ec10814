/*
 * Checks what opening a store yields when its file is damaged, its path cannot be created or its
 * readiness check refuses: whether a database comes back, what happens to the old file and how the
 * notice reads. RefusingFirst plays the readiness check. Notices are mostly matched by their start
 * and end, because the middle can hold SQLite's wording or the name of the moved file.
 */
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

// The first text opens the notices and the third closes those about running in memory only. The
// second appears in none of the notices expected below.
constexpr StoreRecovery::Traits kTraits{"test store", "writes will fail", "nothing will be kept",
                                        std::chrono::milliseconds(100)};

// A readiness check that refuses the first `refusals` databases with report, then accepts.
StoreRecovery::Ready RefusingFirst(int refusals, const std::string& report) {
  // The count sits behind a shared pointer so that copies of the returned lambda use up the same
  // refusals.
  auto left = std::make_shared<int>(refusals);
  return [left, report](SqliteDatabase&, std::string* error) {
    if (*left == 0) return true;
    --*left;
    *error = report;
    return false;
  };
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the subtraction would wrap around if end were longer than
  // text.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(StoreRecoveryTest, SideFilesMoveAsideWithTheDamagedFile) {
  const std::vector<std::string> suffixes = {"-journal", "-wal", "-shm"};
  WriteBytes(File(), std::string(4096, 'x'));
  // The content names its own suffix, so the checks below can tell which side file ended up where.
  for (const std::string& suffix : suffixes) WriteBytes(File() + suffix, "old" + suffix);

  std::string notice;
  auto database = StoreRecovery(kTraits, RefusingFirst(0, "")).Open(File(), &notice);
  ASSERT_TRUE(database);
  std::vector<std::string> aside = FilesStartingWith("prefs.db.corrupt-");
  ASSERT_FALSE(aside.empty());
  // The prefix also matches moved side files, whose names are the main file's name plus a suffix.
  // A string sorts before its own extensions, so the smallest name is the main file.
  const std::string moved = *std::min_element(aside.begin(), aside.end());
  EXPECT_EQ(ReadBytes(moved), std::string(4096, 'x'));
  // SQLite may have dropped side files it found useless; none is left for the fresh store.
  for (const std::string& suffix : suffixes) {
    if (std::filesystem::exists(moved + suffix)) {
      EXPECT_EQ(ReadBytes(moved + suffix), "old" + suffix);
    }
    // The fresh store may have side files of its own; only the old content must not be here.
    if (std::filesystem::exists(File() + suffix)) {
      EXPECT_NE(ReadBytes(File() + suffix), "old" + suffix);
    }
  }
  EXPECT_TRUE(StartsWith(notice, "test store \"" + File() + "\" could not be read (file is not a database")) << notice;
  EXPECT_TRUE(EndsWith(notice, "); moved it to \"" + moved + "\" and started a fresh one")) << notice;
}

struct NoticeCase {
  const char* name;
  bool underAFile;  // the path's parent is a regular file, so nothing can be created
  bool damaged;     // the file holds no database
  // With a damaged file, one refusal falls on the fresh database, not on the damaged one.
  int refusals;
  std::string report;
  // False means that Open returns null and the notice speaks of running in memory only.
  bool persistent;
  std::string head;  // follows `test store "<path>" `; empty for no notice at all
  std::string tail;
};

TEST_F(StoreRecoveryTest, TheNoticeSaysWhatBecameOfTheStore) {
  const std::string fresh = "\" and started a fresh one";
  const std::string lost = "); running in memory only, nothing will be kept";
  const std::string left = "); the file is left as it is; running in memory only, nothing will be kept";
  // Reports are made to fit one line: "first\nsecond" becomes "first; second", and 300 characters
  // are cut to 200 plus "...". A refusal alone leaves the file in place; only damage moves it
  // aside.
  const std::vector<NoticeCase> cases = {
      {"usable", false, false, 0, "", true, "", ""},
      {"nothing can be created", true, false, 0, "", false, "unusable (cannot open", lost},
      {"refused by the store", false, false, 1, "refused", false, "cannot be used (refused", left},
      {"report over lines", false, false, 1, "first\nsecond", false, "cannot be used (first; second", left},
      {"long report", false, false, 1, std::string(300, 'x'), false, "cannot be used (" + std::string(200, 'x') + "...",
       left},
      {"damaged", false, true, 0, "", true, "could not be read (file is not a database); moved it to \"", fresh},
      {"damaged and the fresh one refused", false, true, 1, "refused", false,
       "unusable (file is not a database; moved to \"", "\"; cannot create a fresh one: refused" + lost},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one directory, so it is emptied first. A database or moved file from an
    // earlier row would change the outcome and the count of moved files.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    if (c.underAFile) WriteBytes(File("file"), "x");
    if (c.damaged) WriteBytes(File(), "not a database at all");
    const std::string path = c.underAFile ? File("file") + "/prefs.db" : File();

    // The old text must be gone even when there is nothing to report, as in the "usable" row.
    std::string notice = "stale";
    auto database = StoreRecovery(kTraits, RefusingFirst(c.refusals, c.report)).Open(path, &notice);
    EXPECT_EQ(database != nullptr, c.persistent);
    EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
    EXPECT_EQ(FilesStartingWith("prefs.db.corrupt-").size(), c.damaged ? 1u : 0u);
    if (c.head.empty()) {
      EXPECT_EQ(notice, "");
      continue;
    }
    EXPECT_TRUE(StartsWith(notice, "test store \"" + path + "\" " + c.head)) << notice;
    EXPECT_TRUE(EndsWith(notice, c.tail)) << notice;
  }
}

// A path that names a URI to SQLite would open a file somewhere else, or none at all.
TEST_F(StoreRecoveryTest, PathsThatLookLikeUrisNameFiles) {
  // The working directory belongs to the whole process, so it is saved here and restored before
  // TearDown deletes the directories made below.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  int run = 0;
  for (const std::string name : {"file:", "file:prefs.db?mode=memory", "file:/prefs.db"}) {
    SCOPED_TRACE(name);
    // The names are relative, so each gets a numbered directory of its own as the working
    // directory.
    const std::filesystem::path here = dir_ / std::to_string(++run);
    std::filesystem::create_directories(here);
    std::filesystem::current_path(here);
    std::string notice;
    auto database = StoreRecovery(kTraits, RefusingFirst(0, "")).Open(name, &notice);
    ASSERT_TRUE(database) << notice;
    // Taken as a path, "file:/prefs.db" is a file inside a directory called "file:". The test does
    // not create that directory, so Open has to. Taken as a URI it would mean /prefs.db, which is
    // checked after the loop.
    EXPECT_TRUE(std::filesystem::is_regular_file(here / name));
  }
  std::filesystem::current_path(previous);
  EXPECT_FALSE(std::filesystem::exists("/prefs.db"));
}

}  // namespace
}  // namespace hs
