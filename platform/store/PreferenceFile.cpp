/*
 * Translates between the in-memory preference map and a table with one row per key. Loading
 * applies the schema, then reads each row as the type its code names and stops at the first that
 * does not fit. Writing turns the map into rows and swaps them for the old ones inside one
 * transaction. Row and ReadValue are the two halves of the format and must agree on the codes.
 */
#include "platform/store/PreferenceFile.h"

#include <climits>
#include <cmath>
#include <vector>

#include "platform/store/SqliteDatabase.h"
#include "platform/store/StoreSchema.h"

namespace hs {
namespace {

// Codes of the type column.
constexpr std::int64_t kTypeInt = 0;
// These numbers are stored in files, so changing one would make existing rows read as another
// type.
constexpr std::int64_t kTypeFloat = 1;
constexpr std::int64_t kTypeString = 2;

// The value column has no declared type, so SQLite applies no conversion and keeps each value as
// it was bound: the text "12" stays a text.
const StoreSchema& Schema() {
  static const StoreSchema schema(
      1,
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
      "value);",
      {{"prefs", {"key", "type", "value"}}});
  return schema;
}

bool ReadInt(const SqlValue& stored, PreferenceValue* value) {
  const auto* number = std::get_if<std::int64_t>(&stored);
  // Checked before the narrowing cast: a stored 3000000000 is refused instead of turning into some
  // other int.
  if (!number || *number < INT_MIN || *number > INT_MAX) return false;
  *value = static_cast<int>(*number);
  return true;
}

// Row widens a float to double, which is exact, so narrowing it here gives back the same float.
// Whole numbers are accepted too: a stored 3 reads as 3.0.
bool ReadFloat(const SqlValue& stored, PreferenceValue* value) {
  if (const auto* number = std::get_if<double>(&stored)) {
    *value = static_cast<float>(*number);
  } else if (const auto* whole = std::get_if<std::int64_t>(&stored)) {
    *value = static_cast<float>(static_cast<double>(*whole));
  } else if (std::holds_alternative<std::nullptr_t>(stored)) {
    // SQLite stores a NaN as NULL.
    *value = std::nanf("");
  } else {
    return false;
  }
  return true;
}

bool ReadString(const SqlValue& stored, PreferenceValue* value) {
  const auto* text = std::get_if<std::string>(&stored);
  if (!text) return false;
  *value = *text;
  return true;
}

// Reads a stored value as the type its code names; false if it does not fit the type.
bool ReadValue(const SqlValue& type, const SqlValue& stored, PreferenceValue* value) {
  const auto* code = std::get_if<std::int64_t>(&type);
  if (!code) return false;
  switch (*code) {
    case kTypeInt:
      return ReadInt(stored, value);
    case kTypeFloat:
      return ReadFloat(stored, value);
    case kTypeString:
      return ReadString(stored, value);
    // An unknown code fails the whole load, because ReadAll does not skip rows.
    default:
      return false;
  }
}

bool ReadAll(SqliteDatabase& database, PreferenceMap* contents, std::string* error) {
  std::vector<SqlRow> rows;
  // A key some other writer stored as a number or blob is read as its text.
  if (!database.Run("SELECT CAST(key AS TEXT), type, value FROM prefs", {}, &rows, error)) {
    return false;
  }
  // Entries are gathered here and moved out at the end, so a bad row leaves *contents as it was.
  PreferenceMap read;
  for (const SqlRow& row : rows) {
    const auto* text = std::get_if<std::string>(&row[0]);
    std::string key = text ? *text : std::string();
    PreferenceValue value;
    if (!ReadValue(row[1], row[2], &value)) {
      *error = "entry \"" + key + "\" has a value that does not match its type";
      return false;
    }
    // If the cast makes two keys equal, emplace keeps the row that was read first.
    read.emplace(std::move(key), std::move(value));
  }
  *contents = std::move(read);
  return true;
}

// Picks the type code from the alternative the value holds, and widens int and float to the 64-bit
// forms that SqlValue can carry.
SqlRow Row(const std::string& key, const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return {key, kTypeInt, static_cast<std::int64_t>(*number)};
  }
  if (const float* number = std::get_if<float>(&value)) {
    return {key, kTypeFloat, static_cast<double>(*number)};
  }
  return {key, kTypeString, std::get<std::string>(value)};
}

std::vector<SqlRow> Rows(const PreferenceMap& contents) {
  std::vector<SqlRow> rows;
  rows.reserve(contents.size());
  for (const auto& [key, value] : contents) rows.push_back(Row(key, value));
  return rows;
}

}  // namespace

bool PreferenceFile::Load(SqliteDatabase& database, PreferenceMap* contents, std::string* error) {
  // The order matters: in an empty file the table exists only after Apply, and a failed Apply must
  // not be followed by a read.
  return Schema().Apply(database, error) && ReadAll(database, contents, error);
}

PreferenceFile::PreferenceFile(std::unique_ptr<SqliteDatabase> database) : database_(std::move(database)) {}

PreferenceFile::~PreferenceFile() = default;

bool PreferenceFile::Replace(const PreferenceMap& contents, std::string* error) {
  const std::vector<SqlRow> rows = Rows(contents);
  return database_->Transaction(
      [&](std::string* failure) {
        // Emptying the table first is what removes deleted keys from the file. Sharing a
        // transaction with the inserts means a failing insert cannot leave the table empty.
        return database_->Exec("DELETE FROM prefs", failure) &&
               database_->RunEach("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", rows, failure);
      },
      error);
}

bool PreferenceFile::IsReadOnly() const { return database_->IsReadOnly(); }

}  // namespace hs
