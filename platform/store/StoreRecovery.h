#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace hs {

class SqliteDatabase;

// Opens the database file of a store and recovers from one that SQLite finds damaged or not a
// database at all: the file is renamed to "<file>.corrupt-YYYYmmdd-HHMMSS[-N]" together with its
// -journal, -wal and -shm files, and a fresh one is created in its place. A file that is only
// out of reach (locked for longer than the busy timeout, no permission, a blocked side file) or
// that the store does not accept (another schema, a newer version) is left exactly as it is.
// A file that can be read but not written, because of itself, its folder or a side file, is
// opened for reading and said to be read-only.
// An accepted file commits through a write-ahead log (SqliteDatabase::UseWriteAheadLog).
class StoreRecovery {
 public:
  // What tells the stores apart: their wording in notices and how long they wait for a lock.
  struct Traits {
    const char* name;              // starts every notice, e.g. "preference store"
    const char* readOnlyEffect;    // follows "is read-only; "
    const char* memoryOnlyEffect;  // follows "running in memory only, "
    std::chrono::milliseconds busyTimeout;
  };
  // Readies an opened database for the store (schema, first read); false with *error set when
  // the file cannot serve the store.
  using Ready = std::function<bool(SqliteDatabase& database, std::string* error)>;

  StoreRecovery(const Traits& traits, Ready ready);

  // Never fails: null means no file could be used or created, so the store lives in memory.
  // A missing parent directory is created. *notice (may be null) gets a one-line message for
  // the log and stderr whenever the file was moved aside or left unused, none can be created or
  // it is read-only, and is cleared otherwise.
  std::unique_ptr<SqliteDatabase> Open(const std::string& path, std::string* notice) const;
  // The file opened for writing as it is, with nothing moved aside; null with *error set when it
  // cannot be opened, readied or written.
  std::unique_ptr<SqliteDatabase> OpenWritable(const std::string& path, std::string* error) const;

  // What stops a commit to the store at path, in a few words: the folder, the file or a side file
  // that is read-only or in the way. Empty when nothing visible does.
  static std::string WriteBlocker(const std::string& path);

 private:
  // How opening for writing ended: the file opened, SQLite found it damaged or not a database,
  // the store refused its content, or it could not be got at or written.
  enum class Outcome { Opened, Damaged, Refused, Unavailable };
  std::unique_ptr<SqliteDatabase> OpenReady(const std::string& path, std::string* error, Outcome* outcome) const;
  std::unique_ptr<SqliteDatabase> OpenForReading(const std::string& path) const;
  std::unique_ptr<SqliteDatabase> Replace(const std::string& path, const std::string& problem,
                                          std::string* notice) const;
  std::string Named(const std::string& path) const;
  std::string ReadOnly(const std::string& path, const std::string& problem) const;
  std::string MemoryOnly(const std::string& path, const std::string& problem) const;
  std::string LeftAsItIs(const std::string& path, const std::string& problem) const;

  Traits traits_;
  Ready ready_;
};

}  // namespace hs
