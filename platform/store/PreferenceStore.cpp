/*
 * Keeps preferences in two maps: live_, which setters change and getters read, and flushed_, the
 * state of the last successful Save. Open picks the starting values from the file, from the last
 * good copy, or from neither, and both maps begin equal. Save has the file write the difference
 * between the maps, then copies live_ into flushed_, then writes the good copy from flushed_. That
 * order is needed, since a failed commit must leave flushed_ as the base of the next attempt.
 */
#include "platform/store/PreferenceStore.h"

#include <chrono>
#include <cstdio>

#include "platform/store/PreferenceFile.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/StoreGeneration.h"
#include "platform/store/StoreRecovery.h"

namespace hs {
namespace {

constexpr StoreRecovery::Traits kRecovery{
    "preference store", "changes will not be kept", "changes will not be kept",
    // Long enough to ride out another process's commit, short enough not to stall the start.
    std::chrono::milliseconds(500)};

// The type must match exactly: a key holding int 1 read as a float gives the fallback, with no
// conversion.
template <typename T>
T Read(const PreferenceMap& map, const std::string& key, T fallback) {
  auto found = map.find(key);
  if (found == map.end()) return fallback;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Append(std::string* notice, const std::string& text) {
  if (!notice->empty()) *notice += "; ";
  *notice += text;
}

// What is wrong with what the file holds, or empty when it can be taken as it is.
std::string Suspicion(const PreferenceFile::Contents& contents, const std::optional<StoreGeneration::Copy>& good) {
  using Check = PreferenceFile::Contents::Check;
  if (contents.unreadable > 0) return std::to_string(contents.unreadable) + " values could not be read";
  if (contents.check == Check::Failed) return "its values failed their check";
  // The store id can only be judged against a good copy, so without one a file from another store
  // passes.
  if (good && good->storeId != contents.storeId) return "it is not the file the last save wrote";
  return {};
}

// The few words the interface shows for a failed commit.
std::string PlayerReason(const std::string& path, const std::string& error) {
  if (error.find("full") != std::string::npos) return "the disk is full";
  if (error.find("I/O error") != std::string::npos) return "the disk is full or cannot be written";
  if (error.find("locked") != std::string::npos || error.find("busy") != std::string::npos) {
    return "another program is using the save file";
  }
  // Asked before the readonly test so that a more exact cause found at the path wins over the
  // general message.
  const std::string blocker = StoreRecovery::WriteBlocker(path);
  if (!blocker.empty()) return blocker;
  if (error.find("readonly") != std::string::npos) return "the save file is read-only";
  return "the save file cannot be written";
}

}  // namespace

// live_ is copied before contents is moved into flushed_; this holds because live_ is declared
// first in the class.
PreferenceStore::PreferenceStore(std::string path, std::unique_ptr<PreferenceFile> file, PreferenceMap contents)
    : path_(std::move(path)), file_(std::move(file)), live_(contents), flushed_(std::move(contents)) {}

PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& filePath, std::string* notice) {
  std::string unused;
  std::string& message = notice ? *notice : unused;
  auto database = StoreRecovery(kRecovery, PreferenceFile::Prepare).Open(filePath, &message);
  std::string goodProblem;
  const auto good = StoreGeneration::Read(StoreGeneration::PathFor(filePath), &goodProblem);
  PreferenceFile::Contents contents;
  std::string error;
  auto file = database ? std::make_unique<PreferenceFile>(std::move(database)) : nullptr;
  if (file && !file->Read(&contents, &error)) {
    Append(&message, "preference store cannot be read (" + error + "); changes will not be kept");
    file.reset();
  }
  // The path is kept although there is no file, which lets a later Save try to open it again.
  if (!file) {
    // Nothing on disk can be used: the run shows the last good values, if any, in memory.
    std::unique_ptr<PreferenceStore> store(
        new PreferenceStore(filePath, nullptr, good ? good->values : PreferenceMap{}));
    store->saveProblem_ = PlayerReason(filePath, message);
    if (good) Append(&message, "showing the last good copy");
    return store;
  }
  const std::string suspicion = Suspicion(contents, good);
  bool restored = false;
  if (!suspicion.empty()) {
    if (good) {
      contents.values = good->values;
      // Replace leaves the file's own store id alone. A read-only file still shows the copy's
      // values, but they stay in memory and no new copy is written.
      restored = !file->IsReadOnly() && file->Replace(contents.values, &error);
      if (!file->IsReadOnly() && !restored) Append(&message, "cannot write the restored values back (" + error + ")");
    }
    Append(&message, "preference store: " + suspicion +
                         (good ? "; restored the last good copy"
                               : "; kept the readable values" + (goodProblem.empty() ? "" : " (" + goodProblem + ")")));
  }
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(filePath, std::move(file), std::move(contents.values)));
  store->storeId_ = contents.storeId;
  // Set when the copy's values were taken in place of the file's, even if they could not be
  // written back.
  store->restoredAtOpen_ = !suspicion.empty() && good.has_value();
  // The restored file is the one the next start must find: its copy takes its identity.
  if (restored) store->KeepGoodCopy();
  if (store->file_->IsReadOnly()) store->saveProblem_ = PlayerReason(filePath, message);
  return store;
}

// The empty path is what tells this store from one whose file could not be opened; Save checks it.
std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore({}, nullptr, {}));
}

void PreferenceStore::SetInt(const std::string& key, int value) { live_.insert_or_assign(key, value); }

void PreferenceStore::SetFloat(const std::string& key, float value) { live_.insert_or_assign(key, value); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  live_.insert_or_assign(key, value);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const { return Read(live_, key, defaultValue); }

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return Read(live_, key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Read(live_, key, defaultValue);
}

bool PreferenceStore::HasKey(const std::string& key) const { return live_.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) { live_.erase(key); }

void PreferenceStore::DeleteAll() { live_.clear(); }

// With flushed_ at coins 5 and live_ at coins 8, a failed commit returns before either map
// changes, so the next Save still finds the difference and writes 8.
bool PreferenceStore::Save() {
  if (!file_ && path_.empty()) {
    flushed_ = live_;
    lastError_.clear();
    return true;
  }
  if (!Commit()) return false;
  lastError_.clear();
  saveProblem_.clear();
  flushed_ = live_;
  KeepGoodCopy();
  return true;
}

bool PreferenceStore::Commit() {
  // Only a missing or read-only file is opened again; a commit that fails on a writable one, say
  // from a full disk, just runs again at the next Save.
  if ((!file_ || file_->IsReadOnly()) && !Reconnect()) return false;
  std::string error;
  if (file_->Commit(flushed_, live_, &error)) return true;
  Fail(error);
  return false;
}

// A store that could not be written tries its file again: the folder, the disk or the other
// program in the way may have gone.
bool PreferenceStore::Reconnect() {
  std::string error;
  auto database = StoreRecovery(kRecovery, PreferenceFile::Prepare).OpenWritable(path_, &error);
  if (!database) {
    Fail(error.empty() ? "the file cannot be written" : error);
    return false;
  }
  // An existing file_ keeps the store id read at open. Without one the id must be read now, or
  // KeepGoodCopy would save the copy under an empty id and the next start would take the file for
  // a foreign one.
  if (file_) {
    file_->Reconnect(std::move(database));
    return true;
  }
  file_ = std::make_unique<PreferenceFile>(std::move(database));
  PreferenceFile::Contents contents;
  if (file_->Read(&contents, &error)) storeId_ = contents.storeId;
  return true;
}

void PreferenceStore::KeepGoodCopy() {
  std::string error;
  if (!StoreGeneration::Write(StoreGeneration::PathFor(path_), {storeId_, flushed_}, &error)) {
    // The save itself is kept; only the copy to restore from is older.
    std::fprintf(stderr, "preference store: %s\n", error.c_str());
  }
}

void PreferenceStore::Fail(const std::string& error) {
  lastError_ = error;
  saveProblem_ = PlayerReason(path_, error);
}

// Stays empty when only the open had trouble; that shows in SaveProblem.
const std::string& PreferenceStore::LastError() const { return lastError_; }

bool PreferenceStore::SavingWorks() const { return saveProblem_.empty(); }

const std::string& PreferenceStore::SaveProblem() const { return saveProblem_; }

// Compares contents, not writes: setting an int from 5 to 8 and back to 5 leaves nothing unsaved.
bool PreferenceStore::HasUnsavedChanges() const { return live_ != flushed_; }

bool PreferenceStore::RestoredAtOpen() const { return restoredAtOpen_; }

int PreferenceStore::FlushedInt(const std::string& key, int defaultValue) const {
  return Read(flushed_, key, defaultValue);
}

float PreferenceStore::FlushedFloat(const std::string& key, float defaultValue) const {
  return Read(flushed_, key, defaultValue);
}

std::string PreferenceStore::FlushedString(const std::string& key, const std::string& defaultValue) const {
  return Read(flushed_, key, defaultValue);
}

bool PreferenceStore::FlushedHas(const std::string& key) const { return flushed_.contains(key); }

// Can turn from false to true, when Reconnect opens a file that was out of reach at the start.
bool PreferenceStore::IsPersistent() const { return file_ != nullptr; }

}  // namespace hs
