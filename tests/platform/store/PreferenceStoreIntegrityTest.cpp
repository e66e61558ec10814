#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreGeneration.h"
#include "tests/platform/store/StoreTestDir.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

using PreferenceStoreIntegrityTest = StoreTestDir;

void Sql(const std::string& path, const std::string& statement) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A played profile: a level, money and an equipped paint, saved twice.
void Play(const std::string& path) {
  auto store = PreferenceStore::Open(path, nullptr);
  store->SetInt("levelNum", 5);
  store->SetString("EquipedItem", "Paint_3");
  store->SetString("Tutorial3Sent", "");
  ASSERT_TRUE(store->Save());
  store->SetInt("money", 120);
  ASSERT_TRUE(store->Save());
}

void ExpectPlayed(PreferenceStore& store) {
  EXPECT_EQ(store.GetInt("levelNum"), 5);
  EXPECT_EQ(store.GetString("EquipedItem"), "Paint_3");
  EXPECT_EQ(store.GetInt("money"), 120);
  EXPECT_TRUE(store.HasKey("Tutorial3Sent"));
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path, const std::string& dir)> damage;
  const char* said;  // part of the notice
};

// Whatever happened to the store's file, the values the last save kept come back from the last
// good copy, and the player is told; nothing whose check fails is taken silently.
TEST_F(PreferenceStoreIntegrityTest, DamagedOrForeignContentIsRestoredFromTheLastGoodCopy) {
  const std::vector<DamageCase> cases = {
      {"a value changed without its checksum",
       [](const std::string& p, const std::string&) {
         Sql(p, "UPDATE prefs SET value = 'Paint_0' WHERE key = 'EquipedItem'");
       },
       "failed their check"},
      {"an unlocked value lost",
       [](const std::string& p, const std::string&) { Sql(p, "DELETE FROM prefs WHERE key = 'money'"); },
       "failed their check"},
      {"a value not of its type",
       [](const std::string& p, const std::string&) {
         Sql(p, "UPDATE prefs SET value = 'three' WHERE key = 'levelNum'");
       },
       "could not be read"},
      {"the file lost", [](const std::string& p, const std::string&) { fs::remove(p); },
       "not the file the last save wrote"},
      {"another store's file in its place",
       [](const std::string& p, const std::string& dir) {
         const std::string other = dir + "/other.db";
         {
           auto store = PreferenceStore::Open(other, nullptr);
           store->SetInt("levelNum", 1);
           ASSERT_TRUE(store->Save());
         }
         fs::rename(other, p);
       },
       "not the file the last save wrote"},
      {"not a database any more",
       [](const std::string& p, const std::string&) { WriteBytes(p, std::string(4096, 'x')); },
       "restored the last good copy"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Play(File());
    c.damage(File(), dir_.string());
    std::string notice;
    auto store = PreferenceStore::Open(File(), &notice);
    EXPECT_NE(notice.find(c.said), std::string::npos) << notice;
    EXPECT_NE(notice.find("restored the last good copy"), std::string::npos) << notice;
    ExpectPlayed(*store);
    // The restore is written back: the next start is quiet and sees the same values.
    store.reset();
    store = PreferenceStore::Open(File(), &notice);
    EXPECT_EQ(notice, "");
    ExpectPlayed(*store);
  }
}

// Without a good copy to go back to, the readable values stay and the notice says so; a copy
// whose own check fails is never used.
TEST_F(PreferenceStoreIntegrityTest, WithoutAGoodCopyTheReadableValuesStay) {
  Play(File());
  const std::string copy = StoreGeneration::PathFor(File());
  std::string bytes = ReadBytes(copy);
  bytes[40] ^= 0x01;
  WriteBytes(copy, bytes);
  Sql(File(), "UPDATE prefs SET value = 7 WHERE key = 'levelNum'");
  std::string notice;
  auto store = PreferenceStore::Open(File(), &notice);
  EXPECT_NE(notice.find("failed their check; kept the readable values (the last good copy is damaged)"),
            std::string::npos)
      << notice;
  EXPECT_EQ(store->GetInt("levelNum"), 7);
  EXPECT_EQ(store->GetInt("money"), 120);
}

// A save made while the file cannot be written fails and says why; once the obstacle has gone a
// later save succeeds, and what the file held before is still there.
TEST_F(PreferenceStoreIntegrityTest, SavingWorksAgainOnceTheObstacleIsGone) {
  Play(File());
  fs::remove(StoreGeneration::PathFor(File()));
  fs::create_directory(File() + "-wal");
  std::string notice;
  auto store = PreferenceStore::Open(File(), &notice);
  EXPECT_FALSE(store->SavingWorks());
  EXPECT_NE(store->SaveProblem().find("-wal\" is a folder"), std::string::npos) << store->SaveProblem();
  store->SetInt("skill", 3);
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(store->HasUnsavedChanges());
  fs::remove(File() + "-wal");
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(store->SavingWorks());
  EXPECT_FALSE(store->HasUnsavedChanges());
  store.reset();
  store = PreferenceStore::Open(File(), &notice);
  EXPECT_EQ(store->GetInt("skill"), 3);
  EXPECT_EQ(store->GetInt("levelNum"), 5) << "the retried save wrote only what changed";
}

// A full disk at start (here: no file may grow, as a child process's limit, which root obeys
// too) still shows the saved progress, from the file or else from its last good copy, and says
// why saves fail.
TEST_F(PreferenceStoreIntegrityTest, AFullDiskAtStartStillShowsTheProgress) {
  Play(File());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    std::string notice;
    auto store = PreferenceStore::Open(File(), &notice);
    int fault = 0;
    if (notice.find("cannot be written") == std::string::npos && notice.find("last good copy") == std::string::npos) {
      fault |= 1;
    }
    if (store->GetInt("money") != 120 || store->GetString("EquipedItem") != "Paint_3") fault |= 2;
    if (store->SavingWorks() || store->SaveProblem().find("the disk is full") != 0) fault |= 4;
    store->SetInt("money", 1);
    if (store->Save()) fault |= 8;
    _exit(fault);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no notice, 2: values not shown, 4: no reason, 8: a save seemed to work";
  auto store = PreferenceStore::Open(File(), nullptr);
  ExpectPlayed(*store);
}

// Side files left read-only by an earlier run make every commit fail: that is found at open and
// said, and the values are shown. (Root writes read-only files, so this needs another user.)
TEST_F(PreferenceStoreIntegrityTest, ReadOnlySideFilesAreFoundAtOpen) {
  if (::geteuid() == 0) GTEST_SKIP() << "root can write read-only files";
  Play(File());
  auto holder = PreferenceStore::Open(File(), nullptr);  // keeps the -wal and -shm in place
  for (const char* suffix : {"-wal", "-shm"})
    if (fs::exists(File() + suffix)) fs::permissions(File() + suffix, fs::perms::owner_read);
  std::string notice;
  auto store = PreferenceStore::Open(File(), &notice);
  EXPECT_NE(notice.find("cannot be written"), std::string::npos) << notice;
  EXPECT_FALSE(store->SavingWorks());
  ExpectPlayed(*store);
}

}  // namespace
}  // namespace hs
