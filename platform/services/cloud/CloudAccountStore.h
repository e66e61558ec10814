#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/cloud/CloudTypes.h"

namespace hs {

class SqliteDatabase;

// A saved game as the account holds it.
struct StoredSavedGame {
  SavedGameMetadata metadata;
  Bytes data;
};

// The local stand-in for the game-services account: saved games by name, achievements in the
// order they were first unlocked (with increment steps) and the last score reported to each
// leaderboard. Every read goes to the file and every write is its own committed transaction,
// so several clients on one file (two devices sharing an account) see each other's writes.
// Every method reports failure through its result and a one-line *error; nothing throws.
class CloudAccountStore {
 public:
  static constexpr const char* kFileName = "cloud-account.sqlite";

  // Never fails. A file that cannot be used (unreadable, not a database, damaged, of another
  // schema) is renamed to "<file>.corrupt-YYYYmmdd-HHMMSS[-N]" and a fresh account is created in
  // its place; if no file can be created the account lives in memory only. *notice (may be
  // null) gets a one-line message for the log and stderr whenever either happens or the file
  // is read-only, and is cleared otherwise.
  static std::unique_ptr<CloudAccountStore> Open(const std::string& filePath, std::string* notice);
  // An account without file, empty at the start.
  static std::unique_ptr<CloudAccountStore> InMemory();
  ~CloudAccountStore();
  CloudAccountStore(const CloudAccountStore&) = delete;
  CloudAccountStore& operator=(const CloudAccountStore&) = delete;

  // *found is empty when the game was never written.
  bool ReadSavedGame(const std::string& name, std::optional<StoredSavedGame>* found, std::string* error);
  // Replaces the game's data and metadata (its version goes up by one); *written (may be null)
  // gets the metadata as stored.
  bool WriteSavedGame(const std::string& name, const Bytes& data, const std::string& description,
                      double totalPlayedSeconds, std::time_t modified, SavedGameMetadata* written, std::string* error);

  // Unlocking twice keeps the first unlock's place in the order.
  bool UnlockAchievement(const std::string& id, std::string* error);
  bool IncrementAchievement(const std::string& id, std::int64_t steps, std::string* error);
  bool ReportScore(const std::string& leaderboardId, std::int64_t score, std::string* error);

  // Unlocked ones first in unlock order, then the others by identifier.
  bool Achievements(std::vector<AchievementRecord>* out, std::string* error);
  bool UnlockedAchievements(std::vector<std::string>* out, std::string* error);
  bool Leaderboards(std::vector<LeaderboardRecord>* out, std::string* error);
  // The most recently reported score on any leaderboard; empty when none was reported.
  bool LastScore(std::optional<std::int64_t>* out, std::string* error);

  // False for an account that lives in memory only.
  bool IsPersistent() const { return persistent_; }

 private:
  CloudAccountStore(std::unique_ptr<SqliteDatabase> database, bool persistent);

  std::unique_ptr<SqliteDatabase> database_;
  bool persistent_;
};

}  // namespace hs
