/*
 * Stores a map of typed preferences as rows of key, type code and value, and reads them back with
 * a verdict on whether they are intact. A database goes through Prepare, which makes the tables,
 * before it is handed to the constructor. Commit and Replace change rows and end in WriteChecksum
 * inside the same transaction, so rows and checksum change together or not at all. Read hashes the
 * rows it finds and compares the result with the stored text.
 */
#include "platform/store/PreferenceFile.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "platform/runtime/Fnv1a.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/StoreSchema.h"

namespace hs {
namespace {

// Codes of the type column.
constexpr std::int64_t kTypeInt = 0;
constexpr std::int64_t kTypeFloat = 1;
constexpr std::int64_t kTypeString = 2;

constexpr const char* kCreateMeta =
    "CREATE TABLE IF NOT EXISTS prefs_meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
// The checksum is taken over the rows in sequence, so the order must be the same at each read and
// write. The casts give keys as text even where a cell holds a number or a blob.
constexpr const char* kSelectRows = "SELECT CAST(key AS TEXT), type, value FROM prefs ORDER BY CAST(key AS TEXT)";

const StoreSchema& Schema() {
  static const StoreSchema schema(
      1,
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
      "value);",
      {{"prefs", {"key", "type", "value"}}});
  return schema;
}

// SQLite integers have 64 bits, so the range is checked before narrowing: 2147483648 is refused
// rather than wrapped to a negative number.
bool ReadInt(const SqlValue& stored, PreferenceValue* value) {
  const auto* number = std::get_if<std::int64_t>(&stored);
  if (!number || *number < INT_MIN || *number > INT_MAX) return false;
  *value = static_cast<int>(*number);
  return true;
}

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
    default:
      return false;
  }
}

// Feeds one stored cell to the checksum in a form that tells every type and value apart.
void AddCell(Fnv1a& sum, const SqlValue& cell) {
  // The tag is the position of the cell's type in SqlValue, so 1 and 1.0 hash differently, and
  // reordering those types would make existing checksums fail. A NULL adds its tag alone.
  const auto tag = static_cast<unsigned char>(cell.index());
  sum.AddValue(tag);
  if (const auto* number = std::get_if<std::int64_t>(&cell)) sum.AddValue(*number);
  if (const auto* number = std::get_if<double>(&cell)) sum.AddValue(*number);
  if (const auto* text = std::get_if<std::string>(&cell)) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" feed different bytes.
    sum.AddValue(static_cast<std::uint64_t>(text->size()));
    sum.Add(*text);
  }
  if (const auto* blob = std::get_if<std::vector<std::uint8_t>>(&cell)) {
    sum.AddValue(static_cast<std::uint64_t>(blob->size()));
    sum.Add(blob->data(), blob->size());
  }
}

std::string ChecksumOf(const std::vector<SqlRow>& rows) {
  Fnv1a sum;
  for (const SqlRow& row : rows)
    for (const SqlValue& cell : row) AddCell(sum, cell);
  // Sixteen hex digits and the terminator. The padding keeps the text at one width, so 255 becomes
  // 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(sum.value()));
  return text;
}

// A name for a newly laid-out file, so that content from another store's file is told apart.
std::string NewStoreId() {
  std::random_device device;
  const std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
  return text;
}

// A missing entry is not an error: it gives an empty text and true. Read then finds that a lost
// checksum differs from the sixteen digits it computes and reports Failed.
bool ReadMeta(SqliteDatabase& database, const std::string& key, std::string* value, std::string* error) {
  std::vector<SqlRow> rows;
  if (!database.Run("SELECT value FROM prefs_meta WHERE key = ?1", {key}, &rows, error)) return false;
  const auto* text = rows.empty() ? nullptr : std::get_if<std::string>(&rows[0][0]);
  value->assign(text ? *text : std::string());
  return true;
}

bool HasMetaTable(SqliteDatabase& database, bool* has, std::string* error) {
  std::vector<SqlRow> rows;
  if (!database.Run("SELECT count(*) FROM sqlite_master WHERE name = 'prefs_meta'", {}, &rows, error)) return false;
  const auto* count = rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows[0][0]);
  *has = count && *count > 0;
  return true;
}

// The cells stand in the order of the placeholders ?1 to ?3 in the insert statements. Widening a
// float to double is exact, so narrowing it in ReadFloat gives the same number back.
SqlRow Row(const std::string& key, const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return {key, kTypeInt, static_cast<std::int64_t>(*number)};
  }
  if (const float* number = std::get_if<float>(&value)) {
    return {key, kTypeFloat, static_cast<double>(*number)};
  }
  return {key, kTypeString, std::get<std::string>(value)};
}

// Values are compared by their bits, so a NaN left as it was is no change.
bool Same(const PreferenceValue& a, const PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) return std::memcmp(x, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

}  // namespace

bool PreferenceFile::Prepare(SqliteDatabase& database, std::string* error) {
  if (!Schema().Apply(database, error)) return false;
  bool hasMeta = false;
  if (!HasMetaTable(database, &hasMeta, error)) return false;
  // A file just laid out gets here as well, because the schema statement makes only prefs; its
  // checksum is that of no rows.
  if (hasMeta || database.IsReadOnly()) return true;
  // A file laid out before the identity table existed takes one, with the checksum of its rows.
  // A file that cannot take it now is read unverified; commits add it later.
  std::string ignored;
  database.Transaction(
      [&](std::string* failure) {
        std::vector<SqlRow> rows;
        return database.Exec(kCreateMeta, failure) && database.Run(kSelectRows, {}, &rows, failure) &&
               database.Run("INSERT OR IGNORE INTO prefs_meta VALUES ('store_id', ?1), ('checksum', ?2)",
                            {NewStoreId(), ChecksumOf(rows)}, nullptr, failure);
      },
      &ignored);
  return true;
}

PreferenceFile::PreferenceFile(std::unique_ptr<SqliteDatabase> database) : database_(std::move(database)) {}

PreferenceFile::~PreferenceFile() = default;

// Works on a local Contents and hands it over at the end, so *contents is untouched on failure. Of
// two rows with one key the first is kept and the second counted as unreadable.
bool PreferenceFile::Read(Contents* contents, std::string* error) {
  std::vector<SqlRow> rows;
  if (!database_->Run(kSelectRows, {}, &rows, error)) return false;
  Contents read;
  for (const SqlRow& row : rows) {
    const auto* text = std::get_if<std::string>(&row[0]);
    PreferenceValue value;
    if (!ReadValue(row[1], row[2], &value)) {
      ++read.unreadable;
      continue;
    }
    // A key stored twice means a damaged file: neither value can be trusted to be the last.
    if (!read.values.emplace(text ? *text : std::string(), std::move(value)).second) ++read.unreadable;
  }
  bool hasMeta = false;
  std::string stored;
  if (!HasMetaTable(*database_, &hasMeta, error)) return false;
  if (hasMeta &&
      (!ReadMeta(*database_, "store_id", &read.storeId, error) || !ReadMeta(*database_, "checksum", &stored, error))) {
    return false;
  }
  // The hash covers the raw rows, including those left out above. Without the identity table the
  // verdict stays Unverified and the store id empty.
  if (hasMeta) read.check = stored == ChecksumOf(rows) ? Contents::Check::Verified : Contents::Check::Failed;
  *contents = std::move(read);
  return true;
}

// Compares the two maps key by key: from {a: 1, b: 2} to {a: 1, c: 3} it writes c, deletes b and
// leaves a alone.
bool PreferenceFile::Commit(const PreferenceMap& before, const PreferenceMap& after, std::string* error) {
  std::vector<SqlRow> changed;
  std::vector<SqlRow> removed;
  for (const auto& [key, value] : after) {
    auto old = before.find(key);
    if (old == before.end() || !Same(old->second, value)) changed.push_back(Row(key, value));
  }
  for (const auto& entry : before)
    if (!after.contains(entry.first)) removed.push_back({entry.first});
  // The rows go first because WriteChecksum reads them back; a false from any step rolls all of
  // them back.
  return database_->Transaction(
      [&](std::string* failure) {
        return database_->RunEach("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", changed,
                                  failure) &&
               database_->RunEach("DELETE FROM prefs WHERE key = ?1", removed, failure) && WriteChecksum(failure);
      },
      error);
}

// Plain INSERT is enough here, as the table has just been emptied and map keys are unique. An
// existing store id is left as it was.
bool PreferenceFile::Replace(const PreferenceMap& contents, std::string* error) {
  std::vector<SqlRow> rows;
  rows.reserve(contents.size());
  for (const auto& [key, value] : contents) rows.push_back(Row(key, value));
  return database_->Transaction(
      [&](std::string* failure) {
        return database_->Exec("DELETE FROM prefs", failure) &&
               database_->RunEach("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", rows, failure) &&
               WriteChecksum(failure);
      },
      error);
}

// Inside a commit's transaction: the checksum covers the rows as the file now holds them.
bool PreferenceFile::WriteChecksum(std::string* error) {
  std::vector<SqlRow> rows;
  // Creates the table for a file that Prepare could not give one. OR IGNORE keeps an existing
  // store id and drops the new one, while OR REPLACE overwrites the old checksum.
  return database_->Exec(kCreateMeta, error) && database_->Run(kSelectRows, {}, &rows, error) &&
         database_->Run("INSERT OR IGNORE INTO prefs_meta VALUES ('store_id', ?1)", {NewStoreId()}, nullptr, error) &&
         database_->Run("INSERT OR REPLACE INTO prefs_meta VALUES ('checksum', ?1)", {ChecksumOf(rows)}, nullptr,
                        error);
}

void PreferenceFile::Reconnect(std::unique_ptr<SqliteDatabase> database) { database_ = std::move(database); }

bool PreferenceFile::IsReadOnly() const { return database_->IsReadOnly(); }

}  // namespace hs
