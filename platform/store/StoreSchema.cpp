/*
 * Gets a database ready for a store: a blank one receives the tables and version number, then
 * version and column names are compared with what the store expects. The comparison also runs on
 * tables just created, so a creation script that disagrees with the table list fails at once. A
 * file with another layout is refused, not migrated.
 */
#include "platform/store/StoreSchema.h"

#include "platform/store/SqliteDatabase.h"

namespace hs {
namespace {

// Takes the first column of the first row; *out is written only on success.
bool QueryInteger(SqliteDatabase& database, const std::string& sql, std::int64_t* out, std::string* error) {
  std::vector<SqlRow> rows;
  if (!database.Run(sql, {}, &rows, error)) return false;
  const auto* value = rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows[0][0]);
  if (!value) {
    *error = sql + ": no integer result";
    return false;
  }
  *out = *value;
  return true;
}

bool ReadColumns(SqliteDatabase& database, const std::string& table, std::vector<std::string>* columns,
                 std::string* error) {
  std::vector<SqlRow> rows;
  // An unknown table gives no rows rather than an error, so Check sees an empty column list and
  // reports the mismatch.
  if (!database.Run("SELECT name FROM pragma_table_info(?1) ORDER BY cid", {table}, &rows, error)) {
    return false;
  }
  for (const SqlRow& row : rows) {
    const auto* name = std::get_if<std::string>(&row[0]);
    columns->push_back(name ? *name : std::string());
  }
  return true;
}

}  // namespace

StoreSchema::StoreSchema(std::int64_t version, std::string createTables, std::vector<Table> tables)
    : version_(version), createTables_(std::move(createTables)), tables_(std::move(tables)) {}

bool StoreSchema::Apply(SqliteDatabase& database, std::string* error) const {
  return (database.IsReadOnly() || CreateIfEmpty(database, error)) && Check(database, error);
}

bool StoreSchema::CreateIfEmpty(SqliteDatabase& database, std::string* error) const {
  std::int64_t version = 0;
  std::int64_t objects = 0;
  if (!QueryInteger(database, "PRAGMA user_version", &version, error)) return false;
  if (!QueryInteger(database, "SELECT count(*) FROM sqlite_master", &objects, error)) return false;
  // Either value alone marks the file as in use: version 0 with one existing table creates nothing
  // and is left to Check.
  if (version != 0 || objects != 0) return true;
  return database.Exec(
      "BEGIN IMMEDIATE;" + createTables_ + "PRAGMA user_version = " + std::to_string(version_) + ";COMMIT;", error);
}

bool StoreSchema::Check(SqliteDatabase& database, std::string* error) const {
  std::int64_t version = 0;
  if (!QueryInteger(database, "PRAGMA user_version", &version, error)) return false;
  if (version != version_) {
    *error = "unexpected schema version " + std::to_string(version);
    return false;
  }
  for (const Table& table : tables_) {
    std::vector<std::string> columns;
    if (!ReadColumns(database, table.name, &columns, error)) return false;
    // Names and their order must match exactly; column types are not compared.
    if (columns != table.columns) {
      *error = "table " + table.name + " missing or with unexpected columns";
      return false;
    }
  }
  return true;
}

}  // namespace hs
