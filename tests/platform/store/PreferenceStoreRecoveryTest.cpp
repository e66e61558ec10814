#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreGeneration.h"
#include "tests/platform/store/StoreTestDir.h"

namespace hs {
namespace {

using PreferenceStoreRecoveryTest = StoreTestDir;

// A second connection to a store file, used to lay out foreign content or to hold a lock.
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  void Exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

std::string RandomBytes(std::size_t count) {
  std::mt19937 random(1234);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A valid store big enough to span several pages, with one page in the middle overwritten.
void WriteDamagedStore(const std::string& path) {
  {
    auto store = PreferenceStore::Open(path, nullptr);
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    ASSERT_TRUE(store->Save());
  }
  std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 8192u);
  bytes.replace(4096, 4096, RandomBytes(4096));
  WriteBytes(path, bytes);
}

struct StoreFileCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* reason;  // part of the notice
};

// A file that SQLite finds damaged or not a database holds nothing the store can give back: it
// is kept aside for a closer look and a fresh store takes its place.
TEST_F(PreferenceStoreRecoveryTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
  const std::vector<StoreFileCase> cases = {
      {"random bytes", [](const std::string& p) { WriteBytes(p, RandomBytes(4096)); }, "not a database"},
      {"short text", [](const std::string& p) { WriteBytes(p, "levelNum=3\n"); }, "not a database"},
      {"damaged page", WriteDamagedStore, "could not be read"},
  };
  for (const StoreFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    c.make(File());
    const std::string original = ReadBytes(File());

    std::string notice;
    auto store = PreferenceStore::Open(File(), &notice);
    EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
    const auto aside = FilesStartingWith("prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(notice.find(aside[0]), std::string::npos) << notice;
    EXPECT_EQ(ReadBytes(aside[0]), original);

    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("levelNum"));
    store->SetInt("levelNum", 4);
    ASSERT_TRUE(store->Save()) << store->LastError();
    store.reset();
    auto reopened = PreferenceStore::Open(File(), &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(reopened->GetInt("levelNum"), 4);
  }
}

// A file the store cannot get at, or one it does not understand (another program's, a newer
// version's), may hold the player's progress: it is left exactly as it is, the run goes on in
// memory, and nothing that run saves reaches the file: its saves fail and say so.
TEST_F(PreferenceStoreRecoveryTest, FileOutOfReachOrOfAnotherLayoutIsLeftAsItIs) {
  const std::vector<StoreFileCase> cases = {
      {"foreign schema",
       [](const std::string& p) { RawDatabase(p).Exec("CREATE TABLE scores (name TEXT, points INT)"); },
       "schema version 0"},
      {"newer schema version",
       [](const std::string& p) {
         RawDatabase db(p);
         db.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER, value)");
         db.Exec("PRAGMA user_version = 7");
       },
       "schema version 7"},
      {"wrong columns",
       [](const std::string& p) {
         RawDatabase db(p);
         db.Exec("CREATE TABLE prefs (name TEXT, data BLOB)");
         db.Exec("PRAGMA user_version = 1");
       },
       "unexpected columns"},
      {"directory in its place", [](const std::string& p) { std::filesystem::create_directory(p); }, "cannot open"},
      {"journal blocked by a directory",
       [](const std::string& p) {
         {
           auto store = PreferenceStore::Open(p, nullptr);
           store->SetInt("levelNum", 9);
           store->Save();
         }
         std::filesystem::create_directory(p + "-journal");
       },
       "cannot be used"},
      {"log blocked by a directory",
       [](const std::string& p) {
         {
           auto store = PreferenceStore::Open(p, nullptr);
           store->SetInt("levelNum", 9);
           store->Save();
         }
         std::filesystem::create_directory(p + "-wal");
       },
       "cannot be used"},
  };
  for (const StoreFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    c.make(File());
    const bool isFile = std::filesystem::is_regular_file(File());
    const std::string original = isFile ? ReadBytes(File()) : "";

    std::string notice;
    auto store = PreferenceStore::Open(File(), &notice);
    EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;
    EXPECT_NE(notice.find("left as it is"), std::string::npos) << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
    EXPECT_TRUE(FilesStartingWith("prefs.db.corrupt-").empty());
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_FALSE(store->SavingWorks());
    store->SetInt("levelNum", 1);
    EXPECT_FALSE(store->Save());
    store.reset();
    if (isFile) {
      EXPECT_EQ(ReadBytes(File()), original);
    }
  }
}

// Another program holding the store for longer than the wait must not cost the player anything.
TEST_F(PreferenceStoreRecoveryTest, StoreLockedTooLongIsKeptForTheNextStart) {
  {
    auto store = PreferenceStore::Open(File(), nullptr);
    store->SetInt("levelNum", 7);
    ASSERT_TRUE(store->Save());
  }
  {
    // The store's log lets readers in beside a writer; only a connection in exclusive locking
    // mode keeps everyone else out of the file.
    RawDatabase holder(File());
    holder.Exec("PRAGMA locking_mode = EXCLUSIVE");
    holder.Exec("BEGIN EXCLUSIVE");
    std::string notice;
    const auto started = std::chrono::steady_clock::now();
    auto store = PreferenceStore::Open(File(), &notice);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_NE(notice.find("locked"), std::string::npos) << notice;
    EXPECT_NE(notice.find("left as it is"), std::string::npos) << notice;
    EXPECT_TRUE(FilesStartingWith("prefs.db.corrupt-").empty());
    EXPECT_FALSE(store->IsPersistent());
  }
  std::string notice;
  auto store = PreferenceStore::Open(File(), &notice);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(store->GetInt("levelNum"), 7);
}

// Saves go through a write-ahead log: another program writing to the store keeps it from
// saving for as long as it writes, but not from opening and reading what was last saved.
TEST_F(PreferenceStoreRecoveryTest, AnotherWriterDelaysSavesButNotReading) {
  {
    auto store = PreferenceStore::Open(File(), nullptr);
    store->SetInt("levelNum", 7);
    ASSERT_TRUE(store->Save());
  }
  auto holder = std::make_unique<RawDatabase>(File());
  holder->Exec("BEGIN EXCLUSIVE");
  holder->Exec("UPDATE prefs SET value = 99");
  std::string notice;
  auto store = PreferenceStore::Open(File(), &notice);
  EXPECT_EQ(notice, "");
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("levelNum"), 7);
  store->SetInt("levelNum", 8);
  EXPECT_FALSE(store->Save());
  EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
  holder->Exec("ROLLBACK");
  holder.reset();
  EXPECT_TRUE(store->Save()) << store->LastError();
  store.reset();
  EXPECT_EQ(PreferenceStore::Open(File(), nullptr)->GetInt("levelNum"), 8);
}

TEST_F(PreferenceStoreRecoveryTest, EmptyFileIsAFreshStoreNotACorruptOne) {
  WriteBytes(File(), "");
  std::string notice = "stale";
  auto store = PreferenceStore::Open(File(), &notice);
  EXPECT_EQ(notice, "");
  EXPECT_TRUE(FilesStartingWith("prefs.db.corrupt-").empty());
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Save());
}

TEST_F(PreferenceStoreRecoveryTest, RepeatedRecoveriesKeepEveryMovedAsideFile) {
  for (const char* content : {"first broken file", "second broken file", "third broken file"}) {
    WriteBytes(File(), content);
    auto store = PreferenceStore::Open(File(), nullptr);
  }
  std::vector<std::string> kept;
  for (const std::string& path : FilesStartingWith("prefs.db.corrupt-")) kept.push_back(ReadBytes(path));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first broken file", "second broken file", "third broken file"}));
}

TEST_F(PreferenceStoreRecoveryTest, UncreatableFileRunsInMemoryAndSaysSo) {
  WriteBytes(File("not-a-directory"), "x");
  const std::string path = File("not-a-directory") + "/prefs.db";
  std::string notice;
  auto store = PreferenceStore::Open(path, &notice);
  EXPECT_NE(notice.find("in memory only"), std::string::npos) << notice;
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("levelNum", 2);
  EXPECT_EQ(store->GetInt("levelNum"), 2);
}

TEST_F(PreferenceStoreRecoveryTest, FailedSaveKeepsFileFlushedViewAndLiveState) {
  auto store = PreferenceStore::Open(File(), nullptr);
  store->SetInt("levelNum", 2);
  ASSERT_TRUE(store->Save());
  store->SetInt("levelNum", 3);
  {
    RawDatabase holder(File());
    holder.Exec("BEGIN EXCLUSIVE");
    EXPECT_FALSE(store->Save());
    EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
    EXPECT_EQ(store->GetInt("levelNum"), 3);
    EXPECT_EQ(store->FlushedInt("levelNum"), 2);
  }
  EXPECT_EQ(PreferenceStore::Open(File(), nullptr)->GetInt("levelNum"), 2);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->LastError(), "");
  EXPECT_EQ(PreferenceStore::Open(File(), nullptr)->GetInt("levelNum"), 3);
}

// A child process saves in a loop, every Save setting all of its keys to the round number,
// and is killed at an arbitrary moment: the file must still open cleanly, hold what was saved
// before the loop, and hold one whole round (never a mix of two).
TEST_F(PreferenceStoreRecoveryTest, KillDuringSaveLosesNothingEarlierSaved) {
  constexpr int kKeys = 40;
  for (int attempt = 0; attempt < 6; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      auto store = PreferenceStore::Open(File(), nullptr);
      store->SetString("base", "saved before the loop");
      if (!store->Save()) _exit(1);
      for (int round = 1;; ++round) {
        for (int k = 0; k < kKeys; ++k) store->SetInt("k" + std::to_string(k), round);
        if (!store->Save()) _exit(1);
        if (round == 1 && write(ready[1], "r", 1) != 1) _exit(1);
      }
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * attempt));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

    std::string notice;
    auto store = PreferenceStore::Open(File(), &notice);
    ASSERT_EQ(notice, "");
    EXPECT_EQ(store->GetString("base"), "saved before the loop");
    const int round = store->GetInt("k0");
    EXPECT_GE(round, 1);
    for (int k = 1; k < kKeys; ++k) EXPECT_EQ(store->GetInt("k" + std::to_string(k)), round);
    // The last good copy is the one before the cut or the one after it, never a torn one.
    std::string problem;
    const auto copy = StoreGeneration::Read(StoreGeneration::PathFor(File()), &problem);
    ASSERT_TRUE(copy) << problem;
    const int copied = std::get<int>(copy->values.at("k0"));
    EXPECT_TRUE(copied == round || copied == round - 1) << copied << " vs " << round;
  }
}

}  // namespace
}  // namespace hs
