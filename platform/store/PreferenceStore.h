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
  // Never fails. A file SQLite finds damaged or not a database is renamed to
  // "<file>.corrupt-YYYYmmdd-HHMMSS[-N]" and a fresh store is created in its place; one that can
  // be read but not written is opened for reading; one out of reach or of another schema is left
  // as it is and the store lives in memory. Values whose checksum fails, a file that is not the
  // one the last save wrote (another store's log beside it, a fresh file in place of a lost one)
  // and a damaged file are restored from the last good copy written after each save
  // (StoreGeneration), or else keep their readable rows. *notice (may be null) gets a one-line
  // message for the log and the player whenever any of this happens, and is cleared otherwise.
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

  // Writes what changed since the last successful Save in one transaction, then the last good
  // copy. On failure the file and the flushed view keep the last successful Save, the live
  // state is kept, LastError() says why and false is returned; a store that could not be
  // written tries to reopen its file for writing first, so a later Save can succeed.
  bool Save();
  const std::string& LastError() const;
  // Whether the last Save (or the open) left the player's progress kept, and if not, why, in a
  // few words for the interface.
  bool SavingWorks() const;
  const std::string& SaveProblem() const;
  // True when the live state holds writes that no Save has kept yet.
  bool HasUnsavedChanges() const;
  // True when the open found the file damaged, lost or foreign and took the last good copy.
  bool RestoredAtOpen() const;

  // What the file holds as of the last successful Save (what a restart would read).
  int FlushedInt(const std::string& key, int defaultValue = 0) const;
  float FlushedFloat(const std::string& key, float defaultValue = 0.f) const;
  std::string FlushedString(const std::string& key, const std::string& defaultValue = "") const;
  bool FlushedHas(const std::string& key) const;

  // False for a store that lives in memory only.
  bool IsPersistent() const;

 private:
  PreferenceStore(std::string path, std::unique_ptr<PreferenceFile> file, PreferenceMap contents);
  bool Commit();
  bool Reconnect();
  void KeepGoodCopy();
  void Fail(const std::string& error);

  std::string path_;
  std::string storeId_;
  std::unique_ptr<PreferenceFile> file_;
  std::string saveProblem_;
  bool restoredAtOpen_ = false;
  PreferenceMap live_;
  PreferenceMap flushed_;
  std::string lastError_;
};

}  // namespace hs
