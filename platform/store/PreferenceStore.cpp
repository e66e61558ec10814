/*
 * Works on two copies of the preferences: sets, gets and deletes use the live one, while the
 * flushed one changes only in a successful Save. Open fills both with what the file held, so they
 * start out equal. A store without a file runs the same code, with Save merely copying live to
 * flushed.
 */
#include "platform/store/PreferenceStore.h"

#include <chrono>

#include "platform/store/PreferenceFile.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/StoreRecovery.h"

namespace hs {
namespace {

constexpr StoreRecovery::Traits kRecovery{
    "preference store", "changes will not be kept", "changes will not be kept",
    // Long enough to ride out another process's commit, short enough not to stall the start.
    std::chrono::milliseconds(500)};

// T must match the stored type exactly, with no conversion: a key set to the int 3 and read as a
// float gives the fallback, not 3.0.
template <typename T>
T Read(const PreferenceMap& map, const std::string& key, T fallback) {
  auto found = map.find(key);
  if (found == map.end()) return fallback;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

// live_ copies contents before flushed_ moves from it. This relies on live_ being declared first
// in the class, since members are initialised in declaration order.
PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceFile> file, PreferenceMap contents)
    : file_(std::move(file)), live_(contents), flushed_(std::move(contents)) {}

// Defined here because the header only forward-declares PreferenceFile, and unique_ptr needs the
// complete type to delete it.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& filePath, std::string* notice) {
  PreferenceMap contents;
  // The check also does the loading: the entries of the accepted database end up in contents,
  // which therefore has to outlive recovery.
  const StoreRecovery recovery(kRecovery, [&contents](SqliteDatabase& database, std::string* error) {
    return PreferenceFile::Load(database, &contents, error);
  });
  auto database = recovery.Open(filePath, notice);
  if (!database) return InMemory();
  auto file = std::make_unique<PreferenceFile>(std::move(database));
  // The constructor is private, so make_unique cannot call it.
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(file), std::move(contents)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore(nullptr, {}));
}

// The new value replaces the old one together with its type: after SetInt on a key that held a
// text, GetString returns its default.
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

bool PreferenceStore::Save() {
  // Without a file there is nothing that can fail. With one, returning here keeps the message
  // Replace left and skips the update of flushed_.
  if (file_ && !file_->Replace(live_, &lastError_)) return false;
  lastError_.clear();
  flushed_ = live_;
  return true;
}

const std::string& PreferenceStore::LastError() const { return lastError_; }

// Ignores unsaved changes: if 1 was saved and SetInt then stores 5, this returns 1 until the next
// successful Save.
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

bool PreferenceStore::IsPersistent() const { return file_ != nullptr; }

}  // namespace hs
