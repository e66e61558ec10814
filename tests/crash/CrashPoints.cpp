// Crash points: a child process saves the player's progress the way the game does (the
// preference store after each delivery and purchase, the account store at each cloud commit)
// and is killed with SIGKILL just before one file operation; every operation is a crash point in
// turn. Reopened afterwards, each store must open undamaged (nothing moved aside) and hold either
// the last save the child saw succeed or the one it was making, never a mix and never less.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/cloud/CloudAccountStore.h"
#include "platform/store/PreferenceStore.h"
#include "tests/crash/CrashingFileSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSaves = 4;
constexpr char kEndMarker = 127;

// The values of save number `stamp`: a delivery pays, a purchase spends, and each save marks
// which one it was.
int Money(int stamp) { return stamp % 2 == 1 ? 10 * stamp : 10 * stamp - 5; }
int Level(int stamp) { return 1 + (stamp + 1) / 2; }

void Acknowledge(int fd, int stamp) {
  const char byte = static_cast<char>(stamp);
  if (write(fd, &byte, 1) != 1) std::_Exit(3);
}

void SavePreferences(const std::string& dir, int fd) {
  auto store = hs::PreferenceStore::Open(dir + "/prefs.sqlite", nullptr);
  for (int stamp = 1; stamp <= kSaves; ++stamp) {
    store->SetInt("amount", Money(stamp));
    store->SetInt("levelNum", Level(stamp));
    store->SetString("rank", "stamp " + std::to_string(stamp));
    store->SetInt("stamp", stamp);
    if (store->Save()) Acknowledge(fd, stamp);
  }
}

hs::Bytes GameText(int stamp) {
  const std::string text = "{\"stamp\":" + std::to_string(stamp) + ",\"money\":" + std::to_string(Money(stamp)) + "}";
  return hs::Bytes(text.begin(), text.end());
}

void CommitCloud(const std::string& dir, int fd) {
  auto account = hs::CloudAccountStore::Open(dir + "/" + hs::CloudAccountStore::kFileName, nullptr);
  std::string error;
  for (int stamp = 1; stamp <= kSaves; ++stamp)
    if (account->WriteSavedGame("profile", GameText(stamp), "delivery", stamp, 0, nullptr, &error))
      Acknowledge(fd, stamp);
}

// What the reopened store holds: the save's stamp (0 for none), or -1 when it is torn or damaged.
int ReadPreferences(const std::string& dir) {
  std::string notice;
  auto store = hs::PreferenceStore::Open(dir + "/prefs.sqlite", &notice);
  if (!notice.empty()) return -1;
  const int stamp = store->GetInt("stamp");
  if (stamp == 0) return store->HasKey("amount") ? -1 : 0;
  const bool whole = store->GetInt("amount") == Money(stamp) && store->GetInt("levelNum") == Level(stamp) &&
                     store->GetString("rank") == "stamp " + std::to_string(stamp);
  return whole ? stamp : -1;
}

int ReadCloud(const std::string& dir) {
  std::string notice, error;
  auto account = hs::CloudAccountStore::Open(dir + "/" + hs::CloudAccountStore::kFileName, &notice);
  if (!notice.empty()) return -1;
  std::optional<hs::StoredSavedGame> found;
  if (!account->ReadSavedGame("profile", &found, &error)) return -1;
  if (!found) return 0;
  for (int stamp = 1; stamp <= kSaves; ++stamp)
    if (found->data == GameText(stamp)) return stamp;
  return -1;
}

struct Run {
  int acknowledged = 0;
  int operations = 0;
  bool killed = false;
};

// The workload in a child killed before operation `killAt` (0: never).
Run InChild(const std::function<void(const std::string&, int)>& work, const std::string& dir, int killAt) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) std::exit(2);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    crash::CrashingFileSystem::Install(killAt);
    work(dir, pipeFds[1]);
    // The end marker and the operation count, for the parent's first (counting) run.
    const char end = kEndMarker;
    const int count = crash::CrashingFileSystem::operations();
    if (write(pipeFds[1], &end, 1) != 1 || write(pipeFds[1], &count, sizeof count) != sizeof count) std::_Exit(3);
    std::_Exit(0);
  }
  close(pipeFds[1]);
  Run run;
  char byte = 0;
  while (read(pipeFds[0], &byte, 1) == 1) {
    if (byte == kEndMarker) {
      if (read(pipeFds[0], &run.operations, sizeof run.operations) != sizeof run.operations) run.operations = 0;
      break;
    }
    run.acknowledged = byte;
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return run;
}

int Table(const char* name, const std::function<void(const std::string&, int)>& work,
          const std::function<int(const std::string&)>& reopen) {
  const std::string dir = (fs::temp_directory_path() / ("hs-crash-" + std::to_string(getpid()))).string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const int total = InChild(work, dir, 0).operations;
  int failures = 0;
  std::printf("%s: %d file operations in %d saves\n", name, total, kSaves);
  for (int k = 1; k <= total; ++k) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const Run run = InChild(work, dir, k);
    const int found = reopen(dir);
    const bool ok = run.killed && found >= run.acknowledged && found <= run.acknowledged + 1;
    std::printf("  kill before op %2d: saves seen %d, reopened holds %s -> %s\n", k, run.acknowledged,
                found < 0 ? "a damaged or torn store" : ("save " + std::to_string(found)).c_str(),
                ok ? "ok" : "LOST OR CORRUPT");
    failures += ok ? 0 : 1;
  }
  fs::remove_all(dir);
  if (total == 0) ++failures;
  return failures;
}

}  // namespace

int main() {
  int failures = Table("preference store", SavePreferences, ReadPreferences);
  failures += Table("account store", CommitCloud, ReadCloud);
  std::printf("%s\n", failures == 0 ? "every crash point kept its stores" : "crash points lost data");
  return failures == 0 ? 0 : 1;
}
