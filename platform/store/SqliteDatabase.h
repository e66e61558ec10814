#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace hs {

// A value bound to or read from a statement: NULL, integer, real, text or blob.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string, std::vector<std::uint8_t>>;
using SqlRow = std::vector<SqlValue>;

// One connection to a SQLite database file, the only place the program touches SQLite.
// Commits are durable when they return (full sync). Nothing throws: every call reports failure
// through its result and a message.
class SqliteDatabase {
 public:
  // Why a file could not be opened: SQLite found it damaged or not a database at all, or it
  // could not get at it (locked for longer than the timeout, no permission, a side file
  // blocked, an I/O error), which says nothing about the file's content.
  enum class OpenFailure { None, Damaged, Unavailable };

  // Opens or creates the file (":memory:" for a database without file), waiting up to
  // busyTimeout whenever another connection holds a lock, and checks that it is an undamaged
  // database; null with *error and *failure (may be null) set otherwise. The path is always a
  // plain file name: a name that looks like a URI ("file:...") names a file of that name.
  static std::unique_ptr<SqliteDatabase> Open(const std::string& path, std::chrono::milliseconds busyTimeout,
                                              std::string* error, OpenFailure* failure = nullptr);
  // Opens an existing file for reading only (nothing is created); as Open otherwise.
  static std::unique_ptr<SqliteDatabase> OpenForReading(const std::string& path, std::chrono::milliseconds busyTimeout,
                                                        std::string* error, OpenFailure* failure = nullptr);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs one statement with params bound to ?1, ?2, ...; rows (may be null) receives every
  // result row. Values are always bound, never spliced into the text.
  bool Run(const std::string& sql, const std::vector<SqlValue>& params, std::vector<SqlRow>* rows, std::string* error);
  // Runs one statement, prepared once, for each entry of paramRows; stops at the first failure.
  bool RunEach(const std::string& sql, const std::vector<SqlRow>& paramRows, std::string* error);
  // Runs statements without parameters; a transaction left open by a failure is rolled back.
  // *error gets the database's message alone, since the text can be a long script.
  bool Exec(const std::string& sql, std::string* error);
  // Runs body between BEGIN IMMEDIATE and COMMIT; if either fails, all of it is rolled back.
  bool Transaction(const std::function<bool(std::string* error)>& body, std::string* error);
  // Makes commits append to a write-ahead log synced once a commit, from now on and for every
  // later connection (the mode is kept in the file). Nothing to do for a read-only file.
  bool UseWriteAheadLog(std::string* error);
  // Commits a write that changes nothing (the schema version set to itself), so every file a
  // commit touches is tried: the database, its -wal and -shm. SQLite's own read-only flag looks
  // at the main file only, and a side file left read-only by an earlier run fails every commit.
  // False with *error set when the commit fails; the database is then marked read-only.
  bool ProbeWrite(std::string* error);
  // True when the file could only be opened for reading, or a probe found it cannot be written.
  bool IsReadOnly() const;

 private:
  struct Connection;
  explicit SqliteDatabase(std::unique_ptr<Connection> connection);
  static std::unique_ptr<SqliteDatabase> OpenWith(const std::string& path, int flags,
                                                  std::chrono::milliseconds busyTimeout, std::string* error,
                                                  OpenFailure* failure);

  std::unique_ptr<Connection> connection_;
  bool probedReadOnly_ = false;
};

}  // namespace hs
