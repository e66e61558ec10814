#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/cloud/CloudAccountStore.h"
#include "platform/services/cloud/CloudTypes.h"
#include "platform/services/cloud/ConflictResolver.h"

namespace hs {

// The game-services client: sign-in, saved games (open with manual conflict resolution, read,
// commit), achievements, leaderboards and the services' own screens, over a local account
// store. Every request takes effect on the store when it is made, in request order, and its
// callback is delivered `latency` frames later at the start of a frame (DeliverDue), never
// inside the call that made the request. So a commit is durable before its completion arrives.
// Main thread only.
class GameServices {
 public:
  using SignInCallback = std::function<void(bool signedIn)>;
  // The two versions in the order the service offers them (first, second).
  using ConflictCallback = std::function<void(const ConflictResolver& resolver, const SavedGameVersion& first,
                                              const SavedGameVersion& second)>;
  using OpenCallback = std::function<void(RequestStatus status, const SavedGame& game)>;
  using ReadCallback = std::function<void(RequestStatus status, const Bytes& data)>;
  using CommitCallback = std::function<void(RequestStatus status, const SavedGameMetadata& meta)>;
  using ReportCallback = std::function<void(bool success)>;

  static constexpr int kDefaultLatency = 2;

  explicit GameServices(std::unique_ptr<CloudAccountStore> store);
  // A client on the account store file (see CloudAccountStore::Open for *notice). Two clients
  // on one file behave like two devices signed in to one account.
  static std::unique_ptr<GameServices> Open(const std::string& accountStorePath, std::string* notice);
  // Where a data directory keeps its account store.
  static std::string AccountStorePath(const std::string& dataDirectory);

  // The program's client. Until one is bound, a built-in client on an in-memory account
  // serves, so game code runs in unit tests. The bound client is not owned.
  static GameServices& Active();
  static void Bind(GameServices* services);

  // --- What the game calls ---
  void Configure(const GameServicesConfig& config);
  void Activate();
  // Succeeds only after Activate and while scenarios let sign-in succeed.
  void Authenticate(SignInCallback onDone);
  // True once a successful sign-in has been delivered, until signed out.
  bool IsAuthenticated() const { return authenticated_; }
  // A conflict injected for this name is offered to onConflict first; the open completes
  // after the resolver has chosen. Otherwise onOpened gets the current version (empty data
  // for a never-written game).
  void OpenWithManualConflictResolution(const std::string& name, ConflictCallback onConflict, OpenCallback onOpened);
  // The data of the version the open delivered.
  void ReadBinaryData(const SavedGame& game, ReadCallback onRead);
  // Replaces the saved game's data and closes the handle.
  void CommitUpdate(const SavedGame& game, const SavedGameMetadataUpdate& update, const Bytes& data,
                    CommitCallback onCommitted);
  void ReportScore(std::int64_t score, const std::string& leaderboardId, ReportCallback onDone);
  // Progress 100 or more unlocks; less leaves a standard achievement as it is.
  void ReportProgress(const std::string& achievementId, double progress, ReportCallback onDone);
  // Adds steps (which must be positive) to the achievement's count.
  void IncrementAchievement(const std::string& achievementId, int steps, ReportCallback onDone);
  void ShowAchievementsUI();
  void ShowLeaderboardUI();

  // --- The services' screens, for the front end to draw ---
  ServicesScreen ShownScreen() const { return shownScreen_; }
  int ScreenRequests(ServicesScreen screen) const;
  void CloseScreen() { shownScreen_ = ServicesScreen::None; }
  std::vector<AchievementRecord> AchievementList();
  std::vector<LeaderboardRecord> LeaderboardList();

  // --- The frame ---
  // Start of frame: counts the frame and delivers every callback now due, in request order.
  void DeliverDue();
  // Forgets every undelivered callback and pending conflict (their scene is going away, and
  // no handler of a destroyed object may run). What the requests wrote stays written.
  void DropPending();
  std::size_t PendingCallbacks() const { return pending_.size(); }

  // --- Scenario control ---
  // Default false. False also signs the current user out.
  void SetSignInSucceeds(bool succeeds);
  // The saved game holds text (as bytes); false if the store could not be written.
  bool PutSave(const std::string& name, const std::string& text);
  // The next open of name reports a conflict between these two versions, in this order.
  void InjectConflict(const std::string& name, const std::string& firstText, const std::string& secondText);
  // The next request of that kind fails with NetworkError (calls add up).
  void FailNext(CloudRequest request);
  // Injected failures of that kind not used up yet.
  int FailuresLeft(CloudRequest request) const;
  // Frames from a request to its callback; below 1 counts as 1.
  void SetLatency(int frames);

  // --- Scenario queries (read from the store) ---
  // Empty when never written.
  std::string SaveText(const std::string& name);
  bool AchievementUnlocked(const std::string& achievementId);
  // Identifiers in unlock order joined by ",".
  std::string UnlockedAchievements();
  std::optional<std::int64_t> LastLeaderboardScore();

 private:
  friend class ConflictResolver;

  struct Pending {
    std::uint64_t dueFrame;
    std::function<void()> deliver;
  };
  struct OpenedGame {
    SavedGameMetadata metadata;
    Bytes data;
  };
  struct Conflict {
    SavedGameVersion first;
    SavedGameVersion second;
    OpenCallback onOpened;
  };

  void Schedule(std::function<void()> deliver);
  // Why a saved-game request of this kind cannot go ahead (consuming an injected failure).
  RequestStatus SavedGameAccess(CloudRequest request);
  void StartConflict(const std::string& name, const Bytes& first, const Bytes& second, ConflictCallback onConflict,
                     OpenCallback onOpened);
  void ResolveConflict(std::uint64_t conflict, const SavedGameMetadata& chosen);
  void CompleteOpen(OpenCallback onOpened, RequestStatus status, const SavedGame& game);
  SavedGame OpenHandle(const SavedGameMetadata& metadata, const Bytes& data);
  std::optional<StoredSavedGame> ReadStored(const std::string& name, bool* ok);
  void Report(bool recorded, const ReportCallback& onDone);
  // Logs a store failure; returns ok.
  bool Checked(bool ok, const std::string& what, const std::string& error);

  std::unique_ptr<CloudAccountStore> store_;
  GameServicesConfig config_;
  bool active_ = false;
  bool signInSucceeds_ = false;
  bool authenticated_ = false;
  int latency_ = kDefaultLatency;
  std::uint64_t frame_ = 0;
  // Bumped by DropPending so a delivery loop stops at once.
  std::uint64_t generation_ = 0;
  std::uint64_t nextId_ = 1;
  std::vector<Pending> pending_;
  std::map<std::uint64_t, OpenedGame> opened_;
  std::map<std::uint64_t, Conflict> conflicts_;
  std::map<std::string, std::pair<Bytes, Bytes>> injectedConflicts_;
  std::array<int, 3> failNext_{};
  ServicesScreen shownScreen_ = ServicesScreen::None;
  std::array<int, 3> screenRequests_{};
};

}  // namespace hs
