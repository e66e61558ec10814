#include "platform/store/PreferenceFile.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <vector>

namespace hs {
namespace {

constexpr int kSchemaVersion = 1;
// Long enough to ride out another process's commit, short enough not to stall the start.
constexpr int kBusyTimeoutMs = 500;

// Codes of the type column.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string Failure(sqlite3* db, const std::string& what) {
  return what + ": " + sqlite3_errmsg(db);
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *error = sqlite3_errmsg(db);
  return false;
}

Statement Prepare(sqlite3* db, const char* sql, std::string* error) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) *error = Failure(db, sql);
  return Statement(raw, &sqlite3_finalize);
}

// Runs a query whose first row's first column is an integer.
bool QueryInt(sqlite3* db, const char* sql, int* out, std::string* error) {
  Statement statement = Prepare(db, sql, error);
  if (!statement) return false;
  if (sqlite3_step(statement.get()) != SQLITE_ROW) {
    *error = Failure(db, sql);
    return false;
  }
  *out = sqlite3_column_int(statement.get(), 0);
  return true;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Cheap for a store this small, and it catches damage in pages that reading would skip.
bool CheckIntegrity(sqlite3* db, std::string* error) {
  Statement statement = Prepare(db, "PRAGMA quick_check", error);
  if (!statement) return false;
  if (sqlite3_step(statement.get()) != SQLITE_ROW) {
    *error = Failure(db, "integrity check");
    return false;
  }
  std::string verdict = ColumnText(statement.get(), 0);
  if (verdict == "ok") return true;
  *error = "damaged database: " + verdict;
  return false;
}

bool CreateSchemaIfEmpty(sqlite3* db, std::string* error) {
  int version = 0;
  int objects = 0;
  if (!QueryInt(db, "PRAGMA user_version", &version, error)) return false;
  if (!QueryInt(db, "SELECT count(*) FROM sqlite_master", &objects, error)) return false;
  if (version != 0 || objects != 0) return true;
  // IF NOT EXISTS: another process may have created it between the check and the lock.
  const std::string create =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
      "value);"
      "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
      "COMMIT;";
  if (Exec(db, create.c_str(), error)) return true;
  if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool CheckSchema(sqlite3* db, std::string* error) {
  int version = 0;
  if (!QueryInt(db, "PRAGMA user_version", &version, error)) return false;
  if (version != kSchemaVersion) {
    *error = "unexpected schema version " + std::to_string(version);
    return false;
  }
  Statement statement =
      Prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", error);
  if (!statement) return false;
  std::vector<std::string> columns;
  while (sqlite3_step(statement.get()) == SQLITE_ROW) columns.push_back(ColumnText(statement.get(), 0));
  if (columns == std::vector<std::string>{"key", "type", "value"}) return true;
  *error = "table prefs missing or with unexpected columns";
  return false;
}

// Reads the value column of a row of the given type code; false if it does not fit the type.
bool ReadValue(sqlite3_stmt* statement, int type, PreferenceValue* value) {
  int storage = sqlite3_column_type(statement, 2);
  if (type == kTypeInt && storage == SQLITE_INTEGER) {
    sqlite3_int64 number = sqlite3_column_int64(statement, 2);
    if (number < INT_MIN || number > INT_MAX) return false;
    *value = static_cast<int>(number);
    return true;
  }
  if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    *value = static_cast<float>(sqlite3_column_double(statement, 2));
    return true;
  }
  // SQLite stores a NaN as NULL.
  if (type == kTypeFloat && storage == SQLITE_NULL) {
    *value = std::nanf("");
    return true;
  }
  if (type == kTypeString && storage == SQLITE_TEXT) {
    *value = ColumnText(statement, 2);
    return true;
  }
  return false;
}

bool ReadAll(sqlite3* db, PreferenceMap* contents, std::string* error) {
  Statement statement = Prepare(db, "SELECT key, type, value FROM prefs", error);
  if (!statement) return false;
  PreferenceMap read;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string key = ColumnText(statement.get(), 0);
    PreferenceValue value;
    bool typed = sqlite3_column_type(statement.get(), 1) == SQLITE_INTEGER;
    if (!typed || !ReadValue(statement.get(), sqlite3_column_int(statement.get(), 1), &value)) {
      *error = "entry \"" + key + "\" has a value that does not match its type";
      return false;
    }
    read.emplace(std::move(key), std::move(value));
  }
  if (step != SQLITE_DONE) {
    *error = Failure(db, "reading entries");
    return false;
  }
  *contents = std::move(read);
  return true;
}

int BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, 2, kTypeInt);
    return sqlite3_bind_int(statement, 3, *number);
  }
  if (const float* number = std::get_if<float>(&value)) {
    sqlite3_bind_int(statement, 2, kTypeFloat);
    return sqlite3_bind_double(statement, 3, *number);
  }
  const std::string& text = std::get<std::string>(value);
  sqlite3_bind_int(statement, 2, kTypeString);
  return sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool InsertAll(sqlite3* db, const PreferenceMap& contents, std::string* error) {
  Statement statement = Prepare(db, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", error);
  if (!statement) return false;
  for (const auto& [key, value] : contents) {
    sqlite3_reset(statement.get());
    bool bound = sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8) == SQLITE_OK &&
                 BindValue(statement.get(), value) == SQLITE_OK;
    if (!bound || sqlite3_step(statement.get()) != SQLITE_DONE) {
      *error = Failure(db, "writing \"" + key + "\"");
      return false;
    }
  }
  return true;
}

}  // namespace

struct PreferenceFile::Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close_v2(db); }
};

PreferenceFile::PreferenceFile(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

PreferenceFile::~PreferenceFile() = default;

std::unique_ptr<PreferenceFile> PreferenceFile::Open(const std::string& path,
                                                     PreferenceMap* contents, std::string* error) {
  auto connection = std::make_unique<Connection>();
  // The handle is allocated even when opening fails; the Connection closes it either way.
  if (sqlite3_open_v2(path.c_str(), &connection->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    *error = connection->db ? Failure(connection->db, "cannot open") : "cannot open: out of memory";
    return nullptr;
  }
  sqlite3* db = connection->db;
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The first statement that touches the file is where "not a database" and locks show up.
  // A rollback journal with full sync: a commit is durable, an interrupted one leaves no trace.
  bool usable = Exec(db, "PRAGMA journal_mode = DELETE", error) &&
                Exec(db, "PRAGMA synchronous = FULL", error) && CheckIntegrity(db, error) &&
                (sqlite3_db_readonly(db, "main") == 1 || CreateSchemaIfEmpty(db, error)) &&
                CheckSchema(db, error) && ReadAll(db, contents, error);
  if (!usable) return nullptr;
  return std::unique_ptr<PreferenceFile>(new PreferenceFile(std::move(connection)));
}

bool PreferenceFile::Replace(const PreferenceMap& contents, std::string* error) {
  sqlite3* db = connection_->db;
  if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
  if (Exec(db, "DELETE FROM prefs", error) && InsertAll(db, contents, error) &&
      Exec(db, "COMMIT", error)) {
    return true;
  }
  // A failed COMMIT may already have rolled back; a busy one leaves the transaction open.
  if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool PreferenceFile::IsReadOnly() const { return sqlite3_db_readonly(connection_->db, "main") == 1; }

}  // namespace hs
