#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace hs {
namespace {

using Blob = std::vector<std::uint8_t>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Messages name what failed and the database's reason, never the statement: it may hold a
// whole script, and the values bound to it are the player's data.
std::string Failure(sqlite3* db, const std::string& what) { return what + ": " + sqlite3_errmsg(db); }

void RollbackIfOpen(sqlite3* db) {
  if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

Statement Prepare(sqlite3* db, const std::string& sql, std::string* error) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK || raw == nullptr) {
    *error = Failure(db, "preparing a statement");
  }
  return Statement(raw, &sqlite3_finalize);
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  if (const auto* number = std::get_if<double>(&value)) {
    return sqlite3_bind_double(statement, index, *number);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  if (const auto* blob = std::get_if<Blob>(&value)) {
    // A null pointer would bind NULL, so an empty blob is bound as a zero-length blob.
    if (blob->empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    return sqlite3_bind_blob64(statement, index, blob->data(), blob->size(), SQLITE_TRANSIENT);
  }
  return sqlite3_bind_null(statement, index);
}

bool BindAll(sqlite3* db, sqlite3_stmt* statement, const std::vector<SqlValue>& params, std::string* error) {
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (Bind(statement, static_cast<int>(i + 1), params[i]) != SQLITE_OK) {
      *error = Failure(db, "binding a value");
      return false;
    }
  }
  return true;
}

SqlValue Column(sqlite3_stmt* statement, int column) {
  const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return text ? std::string(text, size) : std::string();
    }
    case SQLITE_BLOB: {
      const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
      return blob ? Blob(blob, blob + size) : Blob{};
    }
    default:
      return nullptr;
  }
}

SqlRow ReadRow(sqlite3_stmt* statement) {
  SqlRow row;
  const int columns = sqlite3_column_count(statement);
  for (int column = 0; column < columns; ++column) row.push_back(Column(statement, column));
  return row;
}

// Steps the statement to its end; rows (may be null) receives every result row.
bool StepAll(sqlite3* db, sqlite3_stmt* statement, std::vector<SqlRow>* rows, std::string* error) {
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    if (rows) rows->push_back(ReadRow(statement));
  }
  if (step == SQLITE_DONE) return true;
  *error = Failure(db, "running a statement");
  return false;
}

// Cheap for a store this small, and it catches damage in pages that reading would skip,
// including an index that no longer matches its table (which would let a key be stored twice).
// *damaged tells a failed check from a check that could not run.
bool CheckIntegrity(SqliteDatabase& database, std::string* error, bool* damaged) {
  std::vector<SqlRow> rows;
  if (!database.Run("PRAGMA integrity_check(1)", {}, &rows, error)) return false;
  const auto* verdict = rows.empty() ? nullptr : std::get_if<std::string>(&rows[0][0]);
  if (verdict && *verdict == "ok") return true;
  *error = "damaged database" + (verdict ? ": " + *verdict : std::string());
  *damaged = true;
  return false;
}

// Only these say something about the file's content; locks, permissions and I/O errors do not.
bool SaysDamaged(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db) & 0xFF;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// A name SQLite cannot take for a URI, whatever its build options: URI names start with
// "file:", an absolute path starts with "/".
std::string PlainPath(const std::string& path) {
  if (path == ":memory:") return path;
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  return absolute.empty() ? "./" + path : absolute.string();
}

// URI names off for the whole library, before its first use.
void TurnOffUriNames() {
  static const bool done [[maybe_unused]] = [] {
    sqlite3_config(SQLITE_CONFIG_URI, 0);
    return true;
  }();
}

}  // namespace

struct SqliteDatabase::Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close_v2(db); }
};

SqliteDatabase::SqliteDatabase(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

SqliteDatabase::~SqliteDatabase() = default;

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::string& path, std::chrono::milliseconds busyTimeout,
                                                     std::string* error, OpenFailure* failure) {
  return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeout, error, failure);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenForReading(const std::string& path,
                                                               std::chrono::milliseconds busyTimeout,
                                                               std::string* error, OpenFailure* failure) {
  return OpenWith(path, SQLITE_OPEN_READONLY, busyTimeout, error, failure);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenWith(const std::string& path, int flags,
                                                         std::chrono::milliseconds busyTimeout, std::string* error,
                                                         OpenFailure* failure) {
  OpenFailure unused = OpenFailure::None;
  OpenFailure& why = failure ? *failure : unused;
  why = OpenFailure::None;
  TurnOffUriNames();
  auto connection = std::make_unique<Connection>();
  // The handle is allocated even when opening fails; the Connection closes it either way.
  if (sqlite3_open_v2(PlainPath(path).c_str(), &connection->db, flags, nullptr) != SQLITE_OK) {
    *error = connection->db ? Failure(connection->db, "cannot open") : "cannot open: out of memory";
    why = connection->db && SaysDamaged(connection->db) ? OpenFailure::Damaged : OpenFailure::Unavailable;
    return nullptr;
  }
  sqlite3* db = connection->db;
  sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
  std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(std::move(connection)));
  // The first statement that touches the file is where "not a database" and locks show up.
  bool damaged = false;
  const bool usable = database->Exec("PRAGMA schema_version", error) &&
                      database->Exec("PRAGMA synchronous = FULL", error) && CheckIntegrity(*database, error, &damaged);
  if (usable) return database;
  why = damaged || SaysDamaged(db) ? OpenFailure::Damaged : OpenFailure::Unavailable;
  return nullptr;
}

bool SqliteDatabase::Run(const std::string& sql, const std::vector<SqlValue>& params, std::vector<SqlRow>* rows,
                         std::string* error) {
  sqlite3* db = connection_->db;
  Statement statement = Prepare(db, sql, error);
  return statement && BindAll(db, statement.get(), params, error) && StepAll(db, statement.get(), rows, error);
}

bool SqliteDatabase::RunEach(const std::string& sql, const std::vector<SqlRow>& paramRows, std::string* error) {
  sqlite3* db = connection_->db;
  Statement statement = Prepare(db, sql, error);
  if (!statement) return false;
  for (const SqlRow& params : paramRows) {
    sqlite3_reset(statement.get());
    if (!BindAll(db, statement.get(), params, error) || !StepAll(db, statement.get(), nullptr, error)) {
      return false;
    }
  }
  return true;
}

bool SqliteDatabase::Exec(const std::string& sql, std::string* error) {
  sqlite3* db = connection_->db;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *error = sqlite3_errmsg(db);
  RollbackIfOpen(db);
  return false;
}

bool SqliteDatabase::Transaction(const std::function<bool(std::string* error)>& body, std::string* error) {
  if (!Exec("BEGIN IMMEDIATE", error)) return false;
  if (body(error) && Exec("COMMIT", error)) return true;
  // A failed body leaves the transaction open; a failed COMMIT may already have ended it.
  RollbackIfOpen(connection_->db);
  return false;
}

// A write-ahead log with full sync: a commit appends its pages to the "-wal" file and syncs it
// once, so it is durable when it returns, and a commit cut short leaves a torn tail that the next
// open ignores. SQLite copies the log back into the file when it reaches its checkpoint size
// (1000 pages, hundreds of saves of a small store) and when the last connection closes. A file
// system without shared memory keeps the rollback journal, which full sync makes as durable.
bool SqliteDatabase::UseWriteAheadLog(std::string* error) {
  if (IsReadOnly()) return true;
  return Exec("PRAGMA journal_mode = WAL", error);
}

bool SqliteDatabase::ProbeWrite(std::string* error) {
  std::vector<SqlRow> rows;
  if (!Run("PRAGMA user_version", {}, &rows, error)) return false;
  const auto* version = rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows[0][0]);
  const std::string same = version ? std::to_string(*version) : "0";
  if (Exec("BEGIN IMMEDIATE; PRAGMA user_version = " + same + "; COMMIT;", error)) return true;
  // Another connection's lock says nothing about whether this one can write.
  const int code = sqlite3_extended_errcode(connection_->db) & 0xFF;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return true;
  probedReadOnly_ = true;
  return false;
}

bool SqliteDatabase::IsReadOnly() const { return probedReadOnly_ || sqlite3_db_readonly(connection_->db, "main") == 1; }

}  // namespace hs
