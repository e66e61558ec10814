#pragma once

#include <memory>
#include <string>

#include "platform/store/PreferenceValue.h"

namespace hs {

class SqliteDatabase;

// The preference table in a store's database: one row per key, holding the value and a code
// for its type. Every method reports failure through its result and a message; nothing throws.
class PreferenceFile {
 public:
  // Readies database for preferences: lays the table out in an empty, writable file, checks
  // the schema and reads every entry into *contents. False with *error set if the file holds
  // another schema or a value that does not match its type.
  static bool Load(SqliteDatabase& database, PreferenceMap* contents, std::string* error);

  // Takes a database that Load accepted.
  explicit PreferenceFile(std::unique_ptr<SqliteDatabase> database);
  ~PreferenceFile();
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  // Makes the file hold exactly contents, in one transaction: on failure the file keeps what
  // the previous successful call wrote.
  bool Replace(const PreferenceMap& contents, std::string* error);

  // True when the file could only be opened for reading (every Replace will fail).
  bool IsReadOnly() const;

 private:
  std::unique_ptr<SqliteDatabase> database_;
};

}  // namespace hs
