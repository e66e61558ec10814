/*
 * Keeps an account's saved games, achievements and leaderboard scores in three SQLite tables. Open
 * goes through the recovery helper and falls back to a memory-only database, and both routes apply
 * the same schema before the store is handed out. Each write is one upsert statement, so the read
 * of the old row and the change to it cannot be split by another client. Reads fetch rows and pass
 * each selected column through Take, which turns an unexpected type into an ordinary error. The
 * store caches no rows; order numbers and versions are worked out inside the SQL.
 */
#include "platform/services/cloud/CloudAccountStore.h"

#include <chrono>

#include "platform/store/SqliteDatabase.h"
#include "platform/store/StoreRecovery.h"
#include "platform/store/StoreSchema.h"

namespace hs {
namespace {

// The texts are for the recovery helper's messages; InMemory uses the same busy timeout.
constexpr StoreRecovery::Traits kRecovery{
    "cloud account store", "commits will fail", "cloud data will not be kept",
    // Long enough to ride out the other device's commit on a shared account store.
    std::chrono::milliseconds(2000)};

// Built on first use and shared by all stores afterwards. The column lists repeat the columns of
// the CREATE statements, so a change to one needs the same change in the other. Only unlock_order
// may be NULL: such a row has counted steps but is not unlocked.
const StoreSchema& Schema() {
  static const StoreSchema schema(
      1,
      "CREATE TABLE IF NOT EXISTS saved_games (name TEXT PRIMARY KEY NOT NULL, data BLOB NOT "
      "NULL, description TEXT NOT NULL, played_seconds REAL NOT NULL, modified INTEGER NOT NULL, "
      "version INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL, unlock_order "
      "INTEGER, steps INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS leaderboards (id TEXT PRIMARY KEY NOT NULL, score INTEGER NOT "
      "NULL, report_order INTEGER NOT NULL);",
      {{"saved_games", {"name", "data", "description", "played_seconds", "modified", "version"}},
       {"achievements", {"id", "unlock_order", "steps"}},
       {"leaderboards", {"id", "score", "report_order"}}});
  return schema;
}

// Open hands this to the recovery helper and InMemory calls it directly, so both kinds of account
// end up with the same tables.
bool ReadyAccount(SqliteDatabase& database, std::string* error) { return Schema().Apply(database, error); }

// Reads the column as T; a value of another type means the file was written by someone else.
template <typename T>
bool Take(const SqlRow& row, std::size_t column, T* out, std::string* error) {
  // The match is exact, without conversion: an integer in a REAL column's place, or a NULL, is
  // refused. *out keeps its old value then.
  if (const T* value = std::get_if<T>(&row[column])) {
    *out = *value;
    return true;
  }
  *error = "account store holds a value of an unexpected type";
  return false;
}

// The column numbers follow the SELECT list in ReadSavedGame, so the two must change together. The
// name is not selected because it was the search key.
bool ReadMetadata(const SqlRow& row, const std::string& name, StoredSavedGame* game, std::string* error) {
  std::int64_t modified = 0;
  std::int64_t version = 0;
  game->metadata.name = name;
  // The chain stops at the first mismatch. *game may then be half filled, which is why the caller
  // drops it when this returns false.
  const bool read = Take(row, 0, &game->data, error) && Take(row, 1, &game->metadata.description, error) &&
                    Take(row, 2, &game->metadata.totalPlayedSeconds, error) && Take(row, 3, &modified, error) &&
                    Take(row, 4, &version, error);
  game->metadata.lastModified = static_cast<std::time_t>(modified);
  game->metadata.version = static_cast<std::uint64_t>(version);
  return read;
}

}  // namespace

CloudAccountStore::CloudAccountStore(std::unique_ptr<SqliteDatabase> database, bool persistent)
    : database_(std::move(database)), persistent_(persistent) {}

// Defined here because the header only declares SqliteDatabase, and unique_ptr needs the complete
// type to delete it.
CloudAccountStore::~CloudAccountStore() = default;

std::unique_ptr<CloudAccountStore> CloudAccountStore::Open(const std::string& filePath, std::string* notice) {
  // A null result means that not even a replacement file could be opened. The notice set by the
  // recovery helper is left as it is for the caller to log.
  auto database = StoreRecovery(kRecovery, ReadyAccount).Open(filePath, notice);
  if (!database) return InMemory();
  return std::unique_ptr<CloudAccountStore>(new CloudAccountStore(std::move(database), true));
}

// The database belongs to this one connection, so its contents end with the store and two such
// accounts share nothing.
std::unique_ptr<CloudAccountStore> CloudAccountStore::InMemory() {
  std::string error;
  auto database = SqliteDatabase::Open(":memory:", kRecovery.busyTimeout, &error);
  if (database && !ReadyAccount(*database, &error)) database.reset();
  return std::unique_ptr<CloudAccountStore>(new CloudAccountStore(std::move(database), false));
}

// A game that was never written is a success with an empty *found; false is kept for a failed
// query or a column of the wrong type. A failed query leaves *found untouched.
bool CloudAccountStore::ReadSavedGame(const std::string& name, std::optional<StoredSavedGame>* found,
                                      std::string* error) {
  std::vector<SqlRow> rows;
  if (!database_->Run("SELECT data, description, played_seconds, modified, version FROM "
                      "saved_games WHERE name = ?1",
                      {name}, &rows, error)) {
    return false;
  }
  found->reset();
  if (rows.empty()) return true;
  StoredSavedGame game;
  if (!ReadMetadata(rows[0], name, &game, error)) return false;
  *found = std::move(game);
  return true;
}

// Inserts the game with version 1, or replaces the row and raises its version by one, in a single
// statement. Three writes to a new name therefore return 1, 2 and 3. RETURNING delivers the
// version this write produced; a separate SELECT could already see another client's later write.
bool CloudAccountStore::WriteSavedGame(const std::string& name, const Bytes& data, const std::string& description,
                                       double totalPlayedSeconds, std::time_t modified, SavedGameMetadata* written,
                                       std::string* error) {
  std::vector<SqlRow> rows;
  const bool stored = database_->Run(
      "INSERT INTO saved_games (name, data, description, played_seconds, modified, version) "
      "VALUES (?1, ?2, ?3, ?4, ?5, 1) ON CONFLICT (name) DO UPDATE SET data = excluded.data, "
      "description = excluded.description, played_seconds = excluded.played_seconds, "
      "modified = excluded.modified, version = saved_games.version + 1 RETURNING version",
      {name, data, description, totalPlayedSeconds, static_cast<std::int64_t>(modified)}, &rows, error);
  if (!stored) return false;
  std::int64_t version = 0;
  if (rows.empty() || !Take(rows[0], 0, &version, error)) return false;
  if (written) {
    *written = {name, description, totalPlayedSeconds, modified, static_cast<std::uint64_t>(version)};
  }
  return true;
}

// A new unlock takes the highest order plus one: with orders 1 and 2 in the table it gets 3. If
// the row exists with a NULL order, because only steps were counted, coalesce fills in the 3; if
// it already holds 1, the 1 stays. Steps are not in the update, so an existing count survives.
bool CloudAccountStore::UnlockAchievement(const std::string& id, std::string* error) {
  return database_->Run(
      "INSERT INTO achievements (id, unlock_order, steps) VALUES (?1, (SELECT "
      "coalesce(max(unlock_order), 0) + 1 FROM achievements), 0) ON CONFLICT (id) DO UPDATE SET "
      "unlock_order = coalesce(achievements.unlock_order, excluded.unlock_order)",
      {id}, nullptr, error);
}

// Increments add up: 3 and then 4 leave 7. A first increment creates the row with a NULL order, so
// it stays locked, and a later one does not touch the order of an unlocked achievement.
bool CloudAccountStore::IncrementAchievement(const std::string& id, std::int64_t steps, std::string* error) {
  return database_->Run(
      "INSERT INTO achievements (id, unlock_order, steps) VALUES (?1, NULL, ?2) ON CONFLICT (id) "
      "DO UPDATE SET steps = achievements.steps + excluded.steps",
      {id, steps}, nullptr, error);
}

// The new score replaces the old one even when it is lower. The report order moves to the top as
// well: if A has order 1 and B has 2, reporting to A again gives it 3, and LastScore then returns
// A's score.
bool CloudAccountStore::ReportScore(const std::string& leaderboardId, std::int64_t score, std::string* error) {
  return database_->Run(
      "INSERT INTO leaderboards (id, score, report_order) VALUES (?1, ?2, (SELECT "
      "coalesce(max(report_order), 0) + 1 FROM leaderboards)) ON CONFLICT (id) DO UPDATE SET "
      "score = excluded.score, report_order = excluded.report_order",
      {leaderboardId, score}, nullptr, error);
}

bool CloudAccountStore::Achievements(std::vector<AchievementRecord>* out, std::string* error) {
  std::vector<SqlRow> rows;
  // IS NOT NULL gives 0 or 1, so the column can be taken as an integer even where unlock_order is
  // NULL. In the ORDER BY, IS NULL is 0 for unlocked rows and so puts them first.
  if (!database_->Run("SELECT id, unlock_order IS NOT NULL, steps FROM achievements ORDER BY "
                      "unlock_order IS NULL, unlock_order, id",
                      {}, &rows, error)) {
    return false;
  }
  // Cleared only after the query succeeded. A type mismatch further down returns false with the
  // rows read so far still in *out, so callers must look at the result first.
  out->clear();
  for (const SqlRow& row : rows) {
    AchievementRecord record;
    std::int64_t unlocked = 0;
    if (!Take(row, 0, &record.id, error) || !Take(row, 1, &unlocked, error) || !Take(row, 2, &record.steps, error)) {
      return false;
    }
    record.unlocked = unlocked != 0;
    out->push_back(std::move(record));
  }
  return true;
}

// Leaves out rows that only have steps, whose order is NULL.
bool CloudAccountStore::UnlockedAchievements(std::vector<std::string>* out, std::string* error) {
  std::vector<SqlRow> rows;
  if (!database_->Run("SELECT id FROM achievements WHERE unlock_order IS NOT NULL ORDER BY "
                      "unlock_order",
                      {}, &rows, error)) {
    return false;
  }
  out->clear();
  for (const SqlRow& row : rows) {
    std::string id;
    if (!Take(row, 0, &id, error)) return false;
    out->push_back(std::move(id));
  }
  return true;
}

// The last score of each leaderboard, one row per identifier, since the identifier is the primary
// key.
bool CloudAccountStore::Leaderboards(std::vector<LeaderboardRecord>* out, std::string* error) {
  std::vector<SqlRow> rows;
  if (!database_->Run("SELECT id, score FROM leaderboards ORDER BY id", {}, &rows, error)) {
    return false;
  }
  out->clear();
  for (const SqlRow& row : rows) {
    LeaderboardRecord record;
    if (!Take(row, 0, &record.leaderboardId, error) || !Take(row, 1, &record.score, error)) {
      return false;
    }
    out->push_back(std::move(record));
  }
  return true;
}

bool CloudAccountStore::LastScore(std::optional<std::int64_t>* out, std::string* error) {
  std::vector<SqlRow> rows;
  // The highest report_order marks the latest report, whichever leaderboard it went to.
  if (!database_->Run("SELECT score FROM leaderboards ORDER BY report_order DESC LIMIT 1", {}, &rows, error)) {
    return false;
  }
  out->reset();
  if (rows.empty()) return true;
  std::int64_t score = 0;
  if (!Take(rows[0], 0, &score, error)) return false;
  *out = score;
  return true;
}

}  // namespace hs
