#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/cloud/CloudTypes.h"

namespace hs {

// A value bound to or read from a statement: NULL, integer, real, text or blob.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string, Bytes>;
using SqlRow = std::vector<SqlValue>;

// One connection to a SQLite database file, the only place the account store touches SQLite.
// Commits are durable when they return (rollback journal, full sync). Nothing throws: every
// call reports failure through its result and a one-line message.
class SqliteDatabase {
 public:
  // Opens or creates the file (":memory:" for a database without file) and checks that it is
  // an undamaged database; null with *error set otherwise.
  static std::unique_ptr<SqliteDatabase> Open(const std::string& path, std::string* error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs one statement with params bound to ?1, ?2, ...; rows (may be null) receives every
  // result row. Values are always bound, never spliced into the text.
  bool Run(const std::string& sql, const std::vector<SqlValue>& params, std::vector<SqlRow>* rows,
           std::string* error);
  // Runs statements without parameters; a transaction left open by a failure is rolled back.
  bool Exec(const std::string& sql, std::string* error);
  // True when the file could only be opened for reading.
  bool IsReadOnly() const;

 private:
  struct Connection;
  explicit SqliteDatabase(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace hs
