#pragma once

#include <memory>
#include <string>

#include "platform/store/PreferenceValue.h"

namespace hs {

class SqliteDatabase;

// The preference table in a store's database: one row per key, holding the value and a code
// for its type, beside a small table that names the store (an identity made when the file was
// laid out) and holds a checksum of every row as of the last commit. Every method reports
// failure through its result and a message; nothing throws.
class PreferenceFile {
 public:
  // What a read found. `check` says whether the rows match the checksum the last commit wrote;
  // rows whose value does not fit its type are left out and counted.
  struct Contents {
    enum class Check { Verified, Unverified, Failed };
    PreferenceMap values;
    int unreadable = 0;
    Check check = Check::Unverified;
    std::string storeId;
  };

  // Readies database for preferences: lays the tables out in an empty, writable file (and the
  // identity table in one written before it existed) and checks the schema. False with *error
  // set if the file holds another schema.
  static bool Prepare(SqliteDatabase& database, std::string* error);

  // Takes a database that Prepare accepted.
  explicit PreferenceFile(std::unique_ptr<SqliteDatabase> database);
  ~PreferenceFile();
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  bool Read(Contents* contents, std::string* error);
  // Writes, in one transaction, only what changed from `before` to `after` (so another writer's
  // other values are never undone), then the checksum of what the file holds. On failure the
  // file keeps what the previous successful commit wrote.
  bool Commit(const PreferenceMap& before, const PreferenceMap& after, std::string* error);
  // Makes the file hold exactly contents, in one transaction (a restore).
  bool Replace(const PreferenceMap& contents, std::string* error);
  // Takes another connection to the same file (one that can write, after a failed one).
  void Reconnect(std::unique_ptr<SqliteDatabase> database);

  // True when the file could only be opened for reading (every commit will fail).
  bool IsReadOnly() const;

 private:
  bool WriteChecksum(std::string* error);

  std::unique_ptr<SqliteDatabase> database_;
};

}  // namespace hs
