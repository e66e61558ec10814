#include "platform/store/PreferenceStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/store/PreferenceFile.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

// Side files SQLite may keep next to a database; they belong to it and move with it.
constexpr const char* kSideSuffixes[] = {"-journal", "-wal", "-shm"};

template <typename T>
T Read(const PreferenceMap& map, const std::string& key, T fallback) {
  auto found = map.find(key);
  if (found == map.end()) return fallback;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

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

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The first free name of the form "<path>.corrupt-<timestamp>[-N]", side files included.
std::string AsideName(const std::string& path) {
  const std::string base = path + ".corrupt-" + LocalTimestamp();
  std::string candidate = base;
  for (int counter = 2; Exists(candidate) || Exists(candidate + "-journal"); ++counter) {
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

std::string MemoryOnlyNotice(const std::string& path, const std::string& problem) {
  return "preference store " + Quoted(path) + " unusable (" + problem +
         "); running in memory only, changes will not be kept";
}

}  // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceFile> file, PreferenceMap contents)
    : file_(std::move(file)), live_(contents), flushed_(std::move(contents)) {}

PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& filePath,
                                                       std::string* notice) {
  std::string unused;
  std::string& message = notice ? *notice : unused;
  message.clear();
  std::error_code ignored;
  // A missing data directory is created; if that fails, opening below reports it.
  const fs::path parent = fs::path(filePath).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ignored);

  PreferenceMap contents;
  std::string problem;
  auto file = PreferenceFile::Open(filePath, &contents, &problem);
  problem = OneLine(problem);
  if (file) {
    if (file->IsReadOnly()) {
      message = "preference store " + Quoted(filePath) + " is read-only; changes will not be kept";
    }
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(file), std::move(contents)));
  }
  if (!Exists(filePath)) {
    message = MemoryOnlyNotice(filePath, problem);
    return InMemory();
  }
  const std::string aside = AsideName(filePath);
  std::string error;
  if (!MoveAside(filePath, aside, &error)) {
    message = MemoryOnlyNotice(filePath, problem + "; cannot move it aside: " + error);
    return InMemory();
  }
  auto fresh = PreferenceFile::Open(filePath, &contents, &error);
  if (!fresh) {
    message = MemoryOnlyNotice(filePath, problem + "; moved to " + Quoted(aside) +
                                             "; cannot create a fresh one: " + OneLine(error));
    return InMemory();
  }
  message = "preference store " + Quoted(filePath) + " could not be read (" + problem +
            "); moved it to " + Quoted(aside) + " and started a fresh one";
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(fresh), std::move(contents)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr, {}));
}

void PreferenceStore::SetInt(const std::string& key, int value) { live_.insert_or_assign(key, value); }

void PreferenceStore::SetFloat(const std::string& key, float value) {
  live_.insert_or_assign(key, value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  live_.insert_or_assign(key, value);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  return Read(live_, key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return Read(live_, key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read(live_, key, defaultValue);
}

bool PreferenceStore::HasKey(const std::string& key) const { return live_.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) { live_.erase(key); }

void PreferenceStore::DeleteAll() { live_.clear(); }

bool PreferenceStore::Save() {
  if (file_ && !file_->Replace(live_, &lastError_)) return false;
  lastError_.clear();
  flushed_ = live_;
  return true;
}

const std::string& PreferenceStore::LastError() const { return lastError_; }

int PreferenceStore::FlushedInt(const std::string& key, int defaultValue) const {
  return Read(flushed_, key, defaultValue);
}

float PreferenceStore::FlushedFloat(const std::string& key, float defaultValue) const {
  return Read(flushed_, key, defaultValue);
}

std::string PreferenceStore::FlushedString(const std::string& key,
                                           const std::string& defaultValue) const {
  return Read(flushed_, key, defaultValue);
}

bool PreferenceStore::FlushedHas(const std::string& key) const { return flushed_.contains(key); }

bool PreferenceStore::IsPersistent() const { return file_ != nullptr; }

}  // namespace hs
