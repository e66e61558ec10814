#pragma once

#include <memory>
#include <string>

#include "platform/store/PreferenceValue.h"

namespace hs {

class PreferenceFile;

// The persistent key/value store of integers, floats and texts, one per data directory.
// Writes are visible to reads at once and reach the file only on Save(); nothing is written on
// destruction, so a crash before Save loses unsaved writes and never what an earlier Save wrote.
// Main thread only.
class PreferenceStore {
 public:
  // Never fails. A file that cannot be used (unreadable, not a database, damaged, of another
  // schema, locked for too long) is renamed to "<file>.corrupt-YYYYmmdd-HHMMSS[-N]" and a fresh
  // store is created in its place; if no file can be created the store lives in memory only.
  // *notice (may be null) gets a one-line message for the log and stderr whenever either
  // happens or the file is read-only, and is cleared otherwise.
  static std::unique_ptr<PreferenceStore> Open(const std::string& filePath, std::string* notice);
  // A store with no file: Save() only moves the live state into the flushed view.
  static std::unique_ptr<PreferenceStore> InMemory();
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // A key that is absent or holds a value of another type reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the whole live state in one transaction. On failure the file and the flushed view
  // keep the last successful Save, the live state is kept, LastError() says why and false is
  // returned.
  bool Save();
  const std::string& LastError() const;

  // What the file holds as of the last successful Save (what a restart would read).
  int FlushedInt(const std::string& key, int defaultValue = 0) const;
  float FlushedFloat(const std::string& key, float defaultValue = 0.f) const;
  std::string FlushedString(const std::string& key, const std::string& defaultValue = "") const;
  bool FlushedHas(const std::string& key) const;

  // False for a store that lives in memory only.
  bool IsPersistent() const;

 private:
  PreferenceStore(std::unique_ptr<PreferenceFile> file, PreferenceMap contents);

  std::unique_ptr<PreferenceFile> file_;
  PreferenceMap live_;
  PreferenceMap flushed_;
  std::string lastError_;
};

}  // namespace hs
