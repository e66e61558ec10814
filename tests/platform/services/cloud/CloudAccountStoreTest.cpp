/*
 * Opens account stores on damaged, foreign and fresh SQLite files and checks what is kept, what is
 * moved aside and what can be read back. The recovery test takes each prepared file through one
 * sequence: open, check the notice, write a save, close, then compare the bytes or reopen. The
 * other tests cover an empty store, names and bytes that look like SQL, and a stored value of the
 * wrong type.
 */
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/cloud/CloudAccountStore.h"
#include "tests/platform/services/cloud/CloudTestSupport.h"

namespace hs {
namespace {

using CloudAccountStoreTest = CloudTestDir;

// Works on the file directly, past the store. A failed ASSERT_EQ leaves this helper but not the
// calling test, and the SQL check is an EXPECT so that the connection is still closed when the
// statement fails.
void RawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// One prepared file and what opening it should lead to. The label becomes part of the test's name,
// so it has to be unique and made of letters and digits.
struct UnusableCase {
  const char* label;
  void (*make)(const std::string& path);
  const char* reason;  // part of the notice
  bool damaged;        // moved aside and replaced; otherwise left as it is
};

class CloudAccountStoreRecoveryTest : public CloudTestDir, public ::testing::WithParamInterface<UnusableCase> {
 protected:
  std::vector<std::string> AsideFiles() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // Searching backwards from position 0 can match just at the start, which makes this a prefix
      // test. Whatever follows the prefix is left open.
      if (name.rfind(std::string(CloudAccountStore::kFileName) + ".corrupt-", 0) == 0) {
        found.push_back(entry.path().string());
      }
    }
    return found;
  }
};

// Only a file that SQLite finds damaged is moved aside; one of another layout may be a newer
// version's account and stays as it is while this run keeps its account in memory.
TEST_P(CloudAccountStoreRecoveryTest, OnlyADamagedStoreIsMovedAsideAndReplaced) {
  GetParam().make(StorePath());
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Read before Open, which may move the file away; both outcomes are compared with these bytes
  // later.
  const std::string original = read(StorePath());

  std::string notice;
  auto store = CloudAccountStore::Open(StorePath(), &notice);
  EXPECT_NE(notice.find(GetParam().reason), std::string::npos) << notice;
  EXPECT_NE(notice.find(GetParam().damaged ? "moved it to" : "left as it is"), std::string::npos) << notice;
  EXPECT_EQ(store->IsPersistent(), GetParam().damaged);

  const std::vector<std::string> aside = AsideFiles();
  // Has to be fatal, because the next check reads the first entry.
  ASSERT_EQ(aside.size(), GetParam().damaged ? 1u : 0u);
  if (GetParam().damaged) {
    EXPECT_EQ(read(aside[0]), original);
  }

  std::string error;
  // The write has to succeed in every case, including the one where the store lives in memory.
  ASSERT_TRUE(store->WriteSavedGame("Tutorial3", AsBytes("fresh"), "", 0.0, 0, nullptr, &error)) << error;
  // Lets go of the store before its file is read or opened again, so nothing is still held by the
  // first one.
  store.reset();
  if (!GetParam().damaged) {
    // Identical bytes after a successful write show that the save never reached the file that was
    // left alone.
    EXPECT_EQ(read(StorePath()), original);
    return;
  }
  auto reopened = CloudAccountStore::Open(StorePath(), &notice);
  // The string still held the first notice, so an empty one shows that Open clears it when there
  // is nothing to report.
  EXPECT_EQ(notice, "");
  std::optional<StoredSavedGame> found;
  ASSERT_TRUE(reopened->ReadSavedGame("Tutorial3", &found, &error)) << error;
  ASSERT_TRUE(found);
  EXPECT_EQ(AsText(found->data), "fresh");
}

// Each file fails at a different check. 4096 letters have no SQLite header; the second file has
// version 1 but the wrong tables, so its layout is reported; the third is reported for its
// version, 7.
INSTANTIATE_TEST_SUITE_P(
    Files, CloudAccountStoreRecoveryTest,
    ::testing::Values(
        UnusableCase{"NotADatabase",
                     [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(4096, 'x'); },
                     "not a database", true},
        UnusableCase{
            "ForeignTables",
            [](const std::string& path) { RawExec(path, "CREATE TABLE prefs (key TEXT); PRAGMA user_version = 1;"); },
            "missing or with unexpected columns", false},
        UnusableCase{"NewerSchema",
                     [](const std::string& path) { RawExec(path, "CREATE TABLE t (x); PRAGMA user_version = 7;"); },
                     "schema version 7", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CloudAccountStoreTest, AFreshStoreStartsEmptyWithoutNotice) {
  // Starts with text in it, so the check below proves that Open overwrites the notice and doesn't
  // just leave it untouched.
  std::string notice = "stale";
  auto store = CloudAccountStore::Open((dir_ / "nested" / "account.sqlite").string(), &notice);
  EXPECT_EQ(notice, "");
  std::optional<StoredSavedGame> found;
  std::vector<std::string> unlocked;
  std::optional<std::int64_t> score;
  std::string error;
  ASSERT_TRUE(store->ReadSavedGame("Tutorial3", &found, &error)) << error;
  ASSERT_TRUE(store->UnlockedAchievements(&unlocked, &error)) << error;
  ASSERT_TRUE(store->LastScore(&score, &error)) << error;
  EXPECT_FALSE(found);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_FALSE(score);
}

TEST_F(CloudAccountStoreTest, NamesAndBytesAreDataNotSql) {
  auto store = CloudAccountStore::Open(StorePath(), nullptr);
  const std::string name = "x'); DROP TABLE saved_games; --";
  // The zero bytes at both ends and the quote would be lost or misread if the data were handled as
  // text ending at the first zero.
  const Bytes bytes = {0, 1, 0xFF, '\'', 0};
  std::string error;
  ASSERT_TRUE(store->WriteSavedGame(name, bytes, "", 0.0, 0, nullptr, &error)) << error;
  ASSERT_TRUE(store->WriteSavedGame("empty", {}, "", 0.0, 0, nullptr, &error)) << error;
  std::optional<StoredSavedGame> found;
  ASSERT_TRUE(store->ReadSavedGame(name, &found, &error)) << error;
  ASSERT_TRUE(found);
  EXPECT_EQ(found->data, bytes);
  ASSERT_TRUE(store->ReadSavedGame("empty", &found, &error)) << error;
  // An empty save is still a save: the result has to be present and hold no bytes, unlike a name
  // that was never written.
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->data.empty());
}

TEST_F(CloudAccountStoreTest, AValueOfTheWrongTypeIsAnErrorNotACrash) {
  { auto store = CloudAccountStore::Open(StorePath(), nullptr); }
  // The store opened and closed above has created the table. SQLite lets text into a column meant
  // for blobs, so the insert succeeds, and the wrong type comes to light when the save is read.
  RawExec(StorePath(), "INSERT INTO saved_games VALUES ('Tutorial3', 'text, not a blob', '', 0.0, 0, 1)");
  auto store = CloudAccountStore::Open(StorePath(), nullptr);
  std::optional<StoredSavedGame> found;
  std::string error;
  EXPECT_FALSE(store->ReadSavedGame("Tutorial3", &found, &error));
  EXPECT_NE(error.find("unexpected type"), std::string::npos) << error;
}

}  // namespace
}  // namespace hs
