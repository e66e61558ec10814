#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hs {

class SqliteDatabase;

// The tables a store keeps in its database, and the version number (SQLite's user_version)
// that names their layout.
class StoreSchema {
 public:
  struct Table {
    std::string name;
    std::vector<std::string> columns;  // in declaration order
  };

  // createTables holds the CREATE TABLE IF NOT EXISTS statements of the tables: another process
  // may create them between the check for an empty file and the lock that creates them.
  StoreSchema(std::int64_t version, std::string createTables, std::vector<Table> tables);

  // Lays the schema out in an empty, writable database, then checks that the database holds
  // it; false with *error saying what differs.
  bool Apply(SqliteDatabase& database, std::string* error) const;

 private:
  bool CreateIfEmpty(SqliteDatabase& database, std::string* error) const;
  bool Check(SqliteDatabase& database, std::string* error) const;

  std::int64_t version_;
  std::string createTables_;
  std::vector<Table> tables_;
};

}  // namespace hs
