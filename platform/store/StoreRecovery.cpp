#include "platform/store/StoreRecovery.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/store/SqliteDatabase.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

// Side files SQLite may keep next to a database; they belong to it and move with it.
constexpr const char* kSideSuffixes[] = {"-journal", "-wal", "-shm"};

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Notices are single log lines; the database's own reports can run over many lines.
std::string OneLine(const std::string& text) {
  constexpr std::size_t kMaxLength = 200;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      line += "; ";
    } else {
      line += c;
    }
  }
  if (line.size() > kMaxLength) line = line.substr(0, kMaxLength) + "...";
  return line;
}

// A file name can hold any byte but NUL; control bytes are escaped to keep the notice one line.
std::string Quoted(const std::string& path) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      quoted.push_back(c);
      continue;
    }
    quoted += "\\x";
    quoted.push_back(kHex[byte >> 4]);
    quoted.push_back(kHex[byte & 0xF]);
  }
  return quoted + "\"";
}

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool Taken(const std::string& name) {
  if (Exists(name)) return true;
  for (const char* suffix : kSideSuffixes)
    if (Exists(name + suffix)) return true;
  return false;
}

// The first free name of the form "<path>.corrupt-<timestamp>[-N]", side files included.
std::string AsideName(const std::string& path) {
  const std::string base = path + ".corrupt-" + LocalTimestamp();
  std::string candidate = base;
  for (int counter = 2; Taken(candidate); ++counter) {
    candidate = base + "-" + std::to_string(counter);
  }
  return candidate;
}

// Renames the file and its side files aside. A side file left behind would be taken for the
// fresh store's own journal, so failing to move one fails the whole move.
bool MoveAside(const std::string& path, const std::string& target, std::string* error) {
  std::error_code failure;
  for (const char* suffix : kSideSuffixes) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, failure);
    if (failure) break;
  }
  if (!failure) fs::rename(path, target, failure);
  if (!failure) return true;
  *error = failure.message();
  return false;
}

}  // namespace

std::string StoreRecovery::WriteBlocker(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = path + suffix;
    std::error_code ignored;
    if (fs::is_directory(file, ignored)) return Quoted(file) + " is a folder";
    if (Exists(file) && ::access(file.c_str(), W_OK) != 0) return Quoted(file) + " is read-only";
  }
  if (::access(folder.c_str(), W_OK) != 0) return "the folder " + Quoted(folder) + " is read-only";
  return {};
}

StoreRecovery::StoreRecovery(const Traits& traits, Ready ready) : traits_(traits), ready_(std::move(ready)) {}

std::unique_ptr<SqliteDatabase> StoreRecovery::Open(const std::string& path, std::string* notice) const {
  std::string unused;
  std::string& message = notice ? *notice : unused;
  message.clear();
  std::error_code ignored;
  // A missing data directory is created; if that fails, opening below reports it.
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ignored);

  std::string problem;
  Outcome outcome = Outcome::Opened;
  if (auto database = OpenReady(path, &problem, &outcome)) {
    if (database->IsReadOnly()) message = ReadOnly(path, problem);
    return database;
  }
  problem = OneLine(problem);
  if (!Exists(path)) {
    message = MemoryOnly(path, problem);
    return nullptr;
  }
  if (outcome == Outcome::Damaged) return Replace(path, problem, &message);
  // A file that can be read but not written (a read-only folder, a full disk, a side file that
  // cannot be created) still shows the player's progress.
  if (outcome != Outcome::Refused) {
    if (auto database = OpenForReading(path)) {
      message = ReadOnly(path, problem);
      return database;
    }
  }
  message = LeftAsItIs(path, problem);
  return nullptr;
}

std::unique_ptr<SqliteDatabase> StoreRecovery::OpenWritable(const std::string& path, std::string* error) const {
  auto database = OpenReady(path, error, nullptr);
  if (database && database->IsReadOnly()) database.reset();
  return database;
}

std::unique_ptr<SqliteDatabase> StoreRecovery::OpenForReading(const std::string& path) const {
  std::string ignored;
  auto database = SqliteDatabase::OpenForReading(path, traits_.busyTimeout, &ignored);
  if (!database || !ready_(*database, &ignored)) return nullptr;
  return database;
}

std::unique_ptr<SqliteDatabase> StoreRecovery::OpenReady(const std::string& path, std::string* error,
                                                         Outcome* outcome) const {
  SqliteDatabase::OpenFailure failure = SqliteDatabase::OpenFailure::None;
  auto database = SqliteDatabase::Open(path, traits_.busyTimeout, error, &failure);
  Outcome unused = Outcome::Opened;
  Outcome& result = outcome ? *outcome : unused;
  if (!database) {
    result = failure == SqliteDatabase::OpenFailure::Damaged ? Outcome::Damaged : Outcome::Unavailable;
    return nullptr;
  }
  if (!ready_(*database, error)) {
    result = Outcome::Refused;
    return nullptr;
  }
  // The log is switched on only in a file the store accepted: any other is left as it was.
  if (!database->UseWriteAheadLog(error)) {
    result = Outcome::Unavailable;
    return nullptr;
  }
  // A file that reads but fails a commit is kept for reading; *error says why it fails.
  if (!database->IsReadOnly()) database->ProbeWrite(error);
  result = Outcome::Opened;
  return database;
}

// Moves the unusable file at path aside and opens a fresh one in its place.
std::unique_ptr<SqliteDatabase> StoreRecovery::Replace(const std::string& path, const std::string& problem,
                                                       std::string* notice) const {
  const std::string aside = AsideName(path);
  std::string error;
  if (!MoveAside(path, aside, &error)) {
    *notice = MemoryOnly(path, problem + "; cannot move it aside: " + error);
    return nullptr;
  }
  auto fresh = OpenReady(path, &error, nullptr);
  if (fresh && fresh->IsReadOnly()) fresh.reset();
  if (!fresh) {
    *notice =
        MemoryOnly(path, problem + "; moved to " + Quoted(aside) + "; cannot create a fresh one: " + OneLine(error));
    return nullptr;
  }
  *notice =
      Named(path) + " could not be read (" + problem + "); moved it to " + Quoted(aside) + " and started a fresh one";
  return fresh;
}

std::string StoreRecovery::Named(const std::string& path) const {
  return std::string(traits_.name) + " " + Quoted(path);
}

std::string StoreRecovery::ReadOnly(const std::string& path, const std::string& problem) const {
  const std::string blocker = WriteBlocker(path);
  std::string why = !blocker.empty() ? blocker : OneLine(problem);
  return Named(path) + " cannot be written" + (why.empty() ? std::string() : " (" + why + ")") + "; " +
         traits_.readOnlyEffect;
}

std::string StoreRecovery::MemoryOnly(const std::string& path, const std::string& problem) const {
  return Named(path) + " unusable (" + problem + "); running in memory only, " + traits_.memoryOnlyEffect;
}

std::string StoreRecovery::LeftAsItIs(const std::string& path, const std::string& problem) const {
  return Named(path) + " cannot be used (" + problem + "); the file is left as it is; running in memory only, " +
         traits_.memoryOnlyEffect;
}

}  // namespace hs
