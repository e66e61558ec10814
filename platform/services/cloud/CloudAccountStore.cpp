#include "platform/services/cloud/CloudAccountStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/services/cloud/SqliteDatabase.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kSchemaVersion = 1;

// IF NOT EXISTS: the other device may create the tables between our check and our lock.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS saved_games (name TEXT PRIMARY KEY NOT NULL, data BLOB NOT NULL, "
    "description TEXT NOT NULL, played_seconds REAL NOT NULL, modified INTEGER NOT NULL, "
    "version INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL, unlock_order INTEGER, "
    "steps INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS leaderboards (id TEXT PRIMARY KEY NOT NULL, score INTEGER NOT "
    "NULL, report_order INTEGER NOT NULL);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

struct TableShape {
  const char* name;
  std::vector<std::string> columns;
};

const TableShape kTables[] = {
    {"saved_games", {"name", "data", "description", "played_seconds", "modified", "version"}},
    {"achievements", {"id", "unlock_order", "steps"}},
    {"leaderboards", {"id", "score", "report_order"}},
};

// Side files SQLite may keep next to a database; they belong to it and move with it.
constexpr const char* kSideSuffixes[] = {"-journal", "-wal", "-shm"};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

bool QueryInteger(SqliteDatabase& db, const std::string& sql, std::int64_t* out,
                  std::string* error) {
  std::vector<SqlRow> rows;
  if (!db.Run(sql, {}, &rows, error)) return false;
  const auto* value = rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows[0][0]);
  if (!value) {
    *error = sql + ": no integer result";
    return false;
  }
  *out = *value;
  return true;
}

bool CreateSchemaIfEmpty(SqliteDatabase& db, std::string* error) {
  std::int64_t version = 0;
  std::int64_t objects = 0;
  if (!QueryInteger(db, "PRAGMA user_version", &version, error)) return false;
  if (!QueryInteger(db, "SELECT count(*) FROM sqlite_master", &objects, error)) return false;
  if (version != 0 || objects != 0) return true;
  return db.Exec(kCreateSchema, error);
}

bool CheckSchema(SqliteDatabase& db, std::string* error) {
  std::int64_t version = 0;
  if (!QueryInteger(db, "PRAGMA user_version", &version, error)) return false;
  if (version != kSchemaVersion) {
    *error = "unexpected schema version " + std::to_string(version);
    return false;
  }
  for (const TableShape& table : kTables) {
    std::vector<SqlRow> rows;
    if (!db.Run("SELECT name FROM pragma_table_info(?1) ORDER BY cid", {std::string(table.name)},
                &rows, error)) {
      return false;
    }
    std::vector<std::string> columns;
    for (const SqlRow& row : rows) columns.push_back(std::get<std::string>(row[0]));
    if (columns != table.columns) {
      *error = std::string("table ") + table.name + " missing or with unexpected columns";
      return false;
    }
  }
  return true;
}

// Reads the column as T; a value of another type means the file was written by someone else.
template <typename T>
bool Take(const SqlRow& row, std::size_t column, T* out, std::string* error) {
  if (const T* value = std::get_if<T>(&row[column])) {
    *out = *value;
    return true;
  }
  *error = "account store holds a value of an unexpected type";
  return false;
}

bool ReadMetadata(const SqlRow& row, const std::string& name, StoredSavedGame* game,
                  std::string* error) {
  std::int64_t modified = 0;
  std::int64_t version = 0;
  game->metadata.name = name;
  const bool read = Take(row, 0, &game->data, error) &&
                    Take(row, 1, &game->metadata.description, error) &&
                    Take(row, 2, &game->metadata.totalPlayedSeconds, error) &&
                    Take(row, 3, &modified, error) && Take(row, 4, &version, error);
  game->metadata.lastModified = static_cast<std::time_t>(modified);
  game->metadata.version = static_cast<std::uint64_t>(version);
  return read;
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The first free name of the form "<path>.corrupt-<timestamp>[-N]", side files included.
std::string AsideName(const std::string& path) {
  const std::string base = path + ".corrupt-" + LocalTimestamp();
  std::string candidate = base;
  for (int counter = 2; Exists(candidate) || Exists(candidate + "-journal"); ++counter) {
    candidate = base + "-" + std::to_string(counter);
  }
  return candidate;
}

// A side file left behind would be taken for the fresh store's own journal, so failing to
// move one fails the whole move.
bool MoveAside(const std::string& path, const std::string& target, std::string* error) {
  std::error_code failure;
  for (const char* suffix : kSideSuffixes) {
    if (!Exists(path + suffix)) continue;
    fs::rename(path + suffix, target + suffix, failure);
    if (failure) break;
  }
  if (!failure) fs::rename(path, target, failure);
  if (!failure) return true;
  *error = failure.message();
  return false;
}

std::string MemoryOnlyNotice(const std::string& path, const std::string& problem) {
  return "cloud account store " + Quoted(path) + " unusable (" + problem +
         "); running in memory only, cloud data will not be kept";
}

}  // namespace

CloudAccountStore::CloudAccountStore(std::unique_ptr<SqliteDatabase> database, bool persistent)
    : database_(std::move(database)), persistent_(persistent) {}

CloudAccountStore::~CloudAccountStore() = default;

std::unique_ptr<SqliteDatabase> CloudAccountStore::OpenDatabase(const std::string& path,
                                                                std::string* error) {
  auto database = SqliteDatabase::Open(path, error);
  if (!database) return nullptr;
  const bool usable = (database->IsReadOnly() || CreateSchemaIfEmpty(*database, error)) &&
                      CheckSchema(*database, error);
  return usable ? std::move(database) : nullptr;
}

std::unique_ptr<CloudAccountStore> CloudAccountStore::Open(const std::string& filePath,
                                                           std::string* notice) {
  std::string unused;
  std::string& message = notice ? *notice : unused;
  message.clear();
  std::error_code ignored;
  // A missing data directory is created; if that fails, opening below reports it.
  const fs::path parent = fs::path(filePath).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ignored);

  std::string problem;
  if (auto database = OpenDatabase(filePath, &problem)) {
    if (database->IsReadOnly()) {
      message = "cloud account store " + Quoted(filePath) + " is read-only; commits will fail";
    }
    return std::unique_ptr<CloudAccountStore>(new CloudAccountStore(std::move(database), true));
  }
  if (!Exists(filePath)) {
    message = MemoryOnlyNotice(filePath, problem);
    return InMemory();
  }
  const std::string aside = AsideName(filePath);
  std::string error;
  if (!MoveAside(filePath, aside, &error)) {
    message = MemoryOnlyNotice(filePath, problem + "; cannot move it aside: " + error);
    return InMemory();
  }
  auto fresh = OpenDatabase(filePath, &error);
  if (!fresh) {
    message = MemoryOnlyNotice(filePath, problem + "; moved to " + Quoted(aside) +
                                             "; cannot create a fresh one: " + error);
    return InMemory();
  }
  message = "cloud account store " + Quoted(filePath) + " could not be read (" + problem +
            "); moved it to " + Quoted(aside) + " and started a fresh one";
  return std::unique_ptr<CloudAccountStore>(new CloudAccountStore(std::move(fresh), true));
}

std::unique_ptr<CloudAccountStore> CloudAccountStore::InMemory() {
  std::string error;
  auto database = OpenDatabase(":memory:", &error);
  return std::unique_ptr<CloudAccountStore>(new CloudAccountStore(std::move(database), false));
}

bool CloudAccountStore::ReadSavedGame(const std::string& name,
                                      std::optional<StoredSavedGame>* found, std::string* error) {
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

bool CloudAccountStore::WriteSavedGame(const std::string& name, const Bytes& data,
                                       const std::string& description, double totalPlayedSeconds,
                                       std::time_t modified, SavedGameMetadata* written,
                                       std::string* error) {
  std::vector<SqlRow> rows;
  const bool stored = database_->Run(
      "INSERT INTO saved_games (name, data, description, played_seconds, modified, version) "
      "VALUES (?1, ?2, ?3, ?4, ?5, 1) ON CONFLICT (name) DO UPDATE SET data = excluded.data, "
      "description = excluded.description, played_seconds = excluded.played_seconds, "
      "modified = excluded.modified, version = saved_games.version + 1 RETURNING version",
      {name, data, description, totalPlayedSeconds, static_cast<std::int64_t>(modified)}, &rows,
      error);
  if (!stored) return false;
  std::int64_t version = 0;
  if (rows.empty() || !Take(rows[0], 0, &version, error)) return false;
  if (written) {
    *written = {name, description, totalPlayedSeconds, modified,
                static_cast<std::uint64_t>(version)};
  }
  return true;
}

bool CloudAccountStore::UnlockAchievement(const std::string& id, std::string* error) {
  return database_->Run(
      "INSERT INTO achievements (id, unlock_order, steps) VALUES (?1, (SELECT "
      "coalesce(max(unlock_order), 0) + 1 FROM achievements), 0) ON CONFLICT (id) DO UPDATE SET "
      "unlock_order = coalesce(achievements.unlock_order, excluded.unlock_order)",
      {id}, nullptr, error);
}

bool CloudAccountStore::IncrementAchievement(const std::string& id, std::int64_t steps,
                                             std::string* error) {
  return database_->Run(
      "INSERT INTO achievements (id, unlock_order, steps) VALUES (?1, NULL, ?2) ON CONFLICT (id) "
      "DO UPDATE SET steps = achievements.steps + excluded.steps",
      {id, steps}, nullptr, error);
}

bool CloudAccountStore::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    std::string* error) {
  return database_->Run(
      "INSERT INTO leaderboards (id, score, report_order) VALUES (?1, ?2, (SELECT "
      "coalesce(max(report_order), 0) + 1 FROM leaderboards)) ON CONFLICT (id) DO UPDATE SET "
      "score = excluded.score, report_order = excluded.report_order",
      {leaderboardId, score}, nullptr, error);
}

bool CloudAccountStore::Achievements(std::vector<AchievementRecord>* out, std::string* error) {
  std::vector<SqlRow> rows;
  if (!database_->Run("SELECT id, unlock_order IS NOT NULL, steps FROM achievements ORDER BY "
                      "unlock_order IS NULL, unlock_order, id",
                      {}, &rows, error)) {
    return false;
  }
  out->clear();
  for (const SqlRow& row : rows) {
    AchievementRecord record;
    std::int64_t unlocked = 0;
    if (!Take(row, 0, &record.id, error) || !Take(row, 1, &unlocked, error) ||
        !Take(row, 2, &record.steps, error)) {
      return false;
    }
    record.unlocked = unlocked != 0;
    out->push_back(std::move(record));
  }
  return true;
}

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
  if (!database_->Run("SELECT score FROM leaderboards ORDER BY report_order DESC LIMIT 1", {},
                      &rows, error)) {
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
