#pragma once

#include <memory>
#include <string>

#include "platform/store/PreferenceValue.h"

namespace hs {

// The on-disk side of the preference store: one database file holding a typed key/value table.
// Every method reports failure through its result and a one-line message; nothing throws.
class PreferenceFile {
 public:
  // Opens (creating if absent) the file at path, checks its schema and reads every entry into
  // *contents. Returns null with *error set if the file is unusable: not a database, damaged,
  // of another schema, locked by someone else for longer than a short wait, or not creatable.
  static std::unique_ptr<PreferenceFile> Open(const std::string& path, PreferenceMap* contents,
                                              std::string* error);
  ~PreferenceFile();
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  // Makes the file hold exactly contents, in one transaction: on failure the file keeps what
  // the previous successful call wrote.
  bool Replace(const PreferenceMap& contents, std::string* error);

  // True when the file could only be opened for reading (every Replace will fail).
  bool IsReadOnly() const;

 private:
  struct Connection;
  explicit PreferenceFile(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace hs
