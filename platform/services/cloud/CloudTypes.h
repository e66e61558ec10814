#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace hs {

using Bytes = std::vector<std::uint8_t>;

// The outcome of a game-services request. Only Success is success.
enum class RequestStatus {
  Success,
  NotAuthenticated,  // no signed-in user
  NotConfigured,     // the client was not configured with saved games / not activated
  NetworkError,      // the service could not be reached (injected by scenarios)
  InvalidHandle,     // the saved game was never opened, or was already committed
  ConflictRejected,  // the resolver was given a version the conflict did not offer
  StoreError,        // the account store could not be read or written
};

// The requests a scenario can make fail.
enum class CloudRequest { Open, Read, Commit };

// What the service knows about one version of a saved game.
struct SavedGameMetadata {
  std::string name;
  std::string description;
  double totalPlayedSeconds = 0.0;
  std::time_t lastModified = 0;
  // Tells versions apart (a conflict's two versions differ here); 0 for a never-written game.
  std::uint64_t version = 0;
};

// One side of a conflict: its metadata and its data, fetched ahead.
struct SavedGameVersion {
  SavedGameMetadata metadata;
  Bytes data;
};

// A saved game as an open request delivered it. Read and commit need an open handle; a commit
// closes it.
struct SavedGame {
  std::uint64_t handle = 0;
  SavedGameMetadata metadata;
  bool IsOpen() const { return handle != 0; }
};

// Changes a commit makes to the metadata; an empty update keeps them as they are.
struct SavedGameMetadataUpdate {
  std::optional<std::string> description;
  std::optional<double> totalPlayedSeconds;
};

struct AchievementRecord {
  std::string id;
  bool unlocked = false;
  std::int64_t steps = 0;  // sum of the reported increments
};

struct LeaderboardRecord {
  std::string leaderboardId;
  std::int64_t score = 0;  // the last reported score
};

// How the game sets the client up before activating it.
struct GameServicesConfig {
  bool savedGames = false;  // saved games need this
};

// The services' own screens that the game can ask for.
enum class ServicesScreen { None, Achievements, Leaderboard };

}  // namespace hs
