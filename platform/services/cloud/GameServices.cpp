/*
 * Plays the game-services client on top of the account store, with answers that arrive some frames
 * later. Requests check access and normally do their store work at once, then queue a callback
 * with the outcome; DeliverDue advances the frame count and runs the callbacks that have come due.
 * Opening a save hands out a handle whose data is kept in opened_, which reads and commits look
 * up. An open that meets an injected conflict waits in conflicts_ until a version is chosen.
 * Saved-game requests need Configure with saved games on, Activate and a delivered, successful
 * sign-in first.
 */
#include "platform/services/cloud/GameServices.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "platform/runtime/Log.h"
#include "platform/services/device/Device.h"

namespace hs {
namespace {

// Returns a reference so that Bind can replace the pointer. The pointer does not own the client.
GameServices*& Bound() {
  static GameServices* bound = nullptr;
  return bound;
}

// Copies byte for byte, without a terminator, so ToText gives back the same text, embedded zeros
// included.
Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The enumerator's value is the slot in failNext_, so a new CloudRequest needs a slot there too.
std::size_t Index(CloudRequest request) { return static_cast<std::size_t>(request); }

std::size_t Index(ServicesScreen screen) { return static_cast<std::size_t>(screen); }

}  // namespace

GameServices::GameServices(std::unique_ptr<CloudAccountStore> store) : store_(std::move(store)) {}

std::unique_ptr<GameServices> GameServices::Open(const std::string& accountStorePath, std::string* notice) {
  return std::make_unique<GameServices>(CloudAccountStore::Open(accountStorePath, notice));
}

std::string GameServices::AccountStorePath(const std::string& dataDirectory) {
  return (std::filesystem::path(dataDirectory) / CloudAccountStore::kFileName).string();
}

// The built-in client is created by the first call, even if another one is bound, and lives until
// the program ends. Its account is in memory only, so nothing done through it is kept.
GameServices& GameServices::Active() {
  static GameServices builtIn(CloudAccountStore::InMemory());
  return Bound() ? *Bound() : builtIn;
}

// The caller keeps ownership and must bind something else, or null for the built-in client, before
// the bound one is destroyed.
void GameServices::Bind(GameServices* services) { Bound() = services; }

void GameServices::Configure(const GameServicesConfig& config) { config_ = config; }

void GameServices::Activate() { active_ = true; }

// Whether sign-in may succeed is tested now and again on delivery, and both must hold. Activating
// the client after this call does not rescue a request made too early.
void GameServices::Authenticate(SignInCallback onDone) {
  if (!active_) Log::Warning("game services: sign-in requested before the client was activated");
  const bool allowed = active_ && signInSucceeds_;
  Schedule([this, allowed, onDone = std::move(onDone)] {
    // Signing out in the meantime makes a pending sign-in fail too.
    const bool signedIn = allowed && signInSucceeds_;
    if (signedIn) authenticated_ = true;
    // authenticated_ is already set here, so the callback can open a save straight away.
    if (onDone) onDone(signedIn);
  });
}

// Access is checked first, then an injected conflict, then the store. Each way out answers through
// onOpened later and never inside this call.
void GameServices::OpenWithManualConflictResolution(const std::string& name, ConflictCallback onConflict,
                                                    OpenCallback onOpened) {
  const RequestStatus access = SavedGameAccess(CloudRequest::Open);
  if (access != RequestStatus::Success) {
    CompleteOpen(std::move(onOpened), access, {});
    return;
  }
  // Taking the entry out makes an injected conflict hit one open only. An open refused above
  // leaves it waiting for the next attempt.
  if (auto injected = injectedConflicts_.extract(name)) {
    StartConflict(name, injected.mapped().first, injected.mapped().second, std::move(onConflict), std::move(onOpened));
    return;
  }
  bool ok = true;
  std::optional<StoredSavedGame> stored = ReadStored(name, &ok);
  if (!ok) {
    CompleteOpen(std::move(onOpened), RequestStatus::StoreError, {});
    return;
  }
  // A game that was never written opens too, with version 0 and no data, so its first commit goes
  // the same way as later ones. Opening a name twice gives two independent handles.
  const SavedGame game = stored ? OpenHandle(stored->metadata, stored->data) : OpenHandle({.name = name}, {});
  CompleteOpen(std::move(onOpened), RequestStatus::Success, game);
}

// Answers from the data kept when the handle was opened, not from the store. A write made since
// then by another client shows up only after opening again.
void GameServices::ReadBinaryData(const SavedGame& game, ReadCallback onRead) {
  RequestStatus status = SavedGameAccess(CloudRequest::Read);
  auto found = opened_.find(game.handle);
  // An access error found first is kept; the handle only decides when access was granted.
  if (status == RequestStatus::Success && found == opened_.end()) {
    status = RequestStatus::InvalidHandle;
  }
  // Copied now, so a commit that closes the handle before delivery does not affect this read.
  Bytes data = status == RequestStatus::Success ? found->second.data : Bytes{};
  Schedule([onRead = std::move(onRead), status, data = std::move(data)] {
    if (onRead) onRead(status, data);
  });
}

// Writes at once and reports later. The handle is closed as soon as the write succeeds, so a
// second commit with it gets InvalidHandle even before the first callback has run. Fields missing
// from the update come from the metadata kept with the handle.
void GameServices::CommitUpdate(const SavedGame& game, const SavedGameMetadataUpdate& update, const Bytes& data,
                                CommitCallback onCommitted) {
  RequestStatus status = SavedGameAccess(CloudRequest::Commit);
  auto found = opened_.find(game.handle);
  if (status == RequestStatus::Success && found == opened_.end()) {
    status = RequestStatus::InvalidHandle;
  }
  SavedGameMetadata written;
  if (status == RequestStatus::Success) {
    // Refers into the opened_ entry, so it must not be used after the erase below.
    const SavedGameMetadata& base = found->second.metadata;
    std::string error;
    const bool ok = store_->WriteSavedGame(base.name, data, update.description.value_or(base.description),
                                           update.totalPlayedSeconds.value_or(base.totalPlayedSeconds),
                                           Device::Now().timestamp, &written, &error);
    // A failed write keeps the handle open, so the game may commit again.
    if (Checked(ok, "committing \"" + base.name + "\"", error)) {
      opened_.erase(found);
    } else {
      status = RequestStatus::StoreError;
    }
  }
  Schedule([onCommitted = std::move(onCommitted), status, written] {
    if (onCommitted) onCommitted(status, written);
  });
}

// Without a sign-in nothing reaches the store and the callback gets false.
void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId, ReportCallback onDone) {
  std::string error;
  // Checked takes the error by reference, so it sees the text that the store call in the same
  // argument list put there.
  const bool recorded = authenticated_ && Checked(store_->ReportScore(leaderboardId, score, &error),
                                                  "reporting a score to \"" + leaderboardId + "\"", error);
  Report(recorded, onDone);
}

// Only full progress is stored. At 99.5 the callback gets true and nothing is written; at 100 the
// achievement is unlocked.
void GameServices::ReportProgress(const std::string& achievementId, double progress, ReportCallback onDone) {
  std::string error;
  const bool recorded = authenticated_ && (progress < 100.0 || Checked(store_->UnlockAchievement(achievementId, &error),
                                                                       "unlocking \"" + achievementId + "\"", error));
  Report(recorded, onDone);
}

// Zero or negative steps are refused before the store is touched, so the stored sum cannot shrink
// through this call.
void GameServices::IncrementAchievement(const std::string& achievementId, int steps, ReportCallback onDone) {
  std::string error;
  const bool recorded = authenticated_ && steps > 0 &&
                        Checked(store_->IncrementAchievement(achievementId, steps, &error),
                                "incrementing \"" + achievementId + "\"", error);
  Report(recorded, onDone);
}

// Needs no sign-in: it only remembers the screen and counts the request for ScreenRequests.
void GameServices::ShowAchievementsUI() {
  shownScreen_ = ServicesScreen::Achievements;
  ++screenRequests_[Index(shownScreen_)];
}

void GameServices::ShowLeaderboardUI() {
  shownScreen_ = ServicesScreen::Leaderboard;
  ++screenRequests_[Index(shownScreen_)];
}

int GameServices::ScreenRequests(ServicesScreen screen) const { return screenRequests_[Index(screen)]; }

// Reads the store directly, without sign-in or delay. A failure is only logged, so an empty list
// can mean either no achievements or a failed read.
std::vector<AchievementRecord> GameServices::AchievementList() {
  std::vector<AchievementRecord> records;
  std::string error;
  Checked(store_->Achievements(&records, &error), "reading achievements", error);
  return records;
}

std::vector<LeaderboardRecord> GameServices::LeaderboardList() {
  std::vector<LeaderboardRecord> records;
  std::string error;
  Checked(store_->Leaderboards(&records, &error), "reading leaderboards", error);
  return records;
}

// Each call counts as one frame.
void GameServices::DeliverDue() {
  ++frame_;
  // Due requests first, both parts in request order.
  const auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                           [this](const Pending& request) { return request.dueFrame <= frame_; });
  // The due requests move to a local list because their callbacks may schedule new ones, which
  // would invalidate iterators into pending_. What they schedule waits for a later call.
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(split));
  pending_.erase(pending_.begin(), split);
  const std::uint64_t generation = generation_;
  for (Pending& request : due) {
    // A callback may call DropPending. The rest of this batch is no longer in pending_, so the
    // changed generation is what stops it.
    if (generation_ != generation) return;
    request.deliver();
  }
}

// Forgets queued answers, open conflicts and handles without calling their callbacks. Old handles
// then read as invalid and a resolver still held by the game finds nothing. The id counter goes
// on, so old ids do not match new entries. Sign-in and configuration stay.
void GameServices::DropPending() {
  ++generation_;
  pending_.clear();
  conflicts_.clear();
  opened_.clear();
}

// Turning this off signs the user out at once; turning it on only lets a later Authenticate
// succeed.
void GameServices::SetSignInSucceeds(bool succeeds) {
  signInSucceeds_ = succeeds;
  if (!succeeds) authenticated_ = false;
}

// Writes straight to the store, past sign-in, handles and queue. The version still goes up, and
// the description and played time are reset. Handles already open keep their old data.
bool GameServices::PutSave(const std::string& name, const std::string& text) {
  std::string error;
  return Checked(store_->WriteSavedGame(name, ToBytes(text), "", 0.0, Device::Now().timestamp, nullptr, &error),
                 "writing \"" + name + "\"", error);
}

// A second injection for the same name replaces the first one.
void GameServices::InjectConflict(const std::string& name, const std::string& firstText,
                                  const std::string& secondText) {
  injectedConflicts_[name] = {ToBytes(firstText), ToBytes(secondText)};
}

// Calls add up: two of them make the next two requests of that kind fail, provided these pass the
// sign-in and configuration checks.
void GameServices::FailNext(CloudRequest request) { ++failNext_[Index(request)]; }

int GameServices::FailuresLeft(CloudRequest request) const { return failNext_[Index(request)]; }

// At least one frame, so that an answer cannot come due in the frame of its request. Requests
// already queued keep their due frame.
void GameServices::SetLatency(int frames) { latency_ = std::max(1, frames); }

// A missing save, an empty one and a failed read all give an empty text.
std::string GameServices::SaveText(const std::string& name) {
  bool ok = true;
  std::optional<StoredSavedGame> stored = ReadStored(name, &ok);
  return stored ? ToText(stored->data) : std::string();
}

bool GameServices::AchievementUnlocked(const std::string& achievementId) {
  std::vector<std::string> unlocked;
  std::string error;
  if (!Checked(store_->UnlockedAchievements(&unlocked, &error), "reading achievements", error)) {
    return false;
  }
  return std::find(unlocked.begin(), unlocked.end(), achievementId) != unlocked.end();
}

// Joins the identifiers in unlock order, such as "a,b", with no comma at the ends.
std::string GameServices::UnlockedAchievements() {
  std::vector<std::string> unlocked;
  std::string error;
  Checked(store_->UnlockedAchievements(&unlocked, &error), "reading achievements", error);
  std::string joined;
  for (const std::string& id : unlocked) joined += (joined.empty() ? "" : ",") + id;
  return joined;
}

// Empty both when no score was reported and when the read failed; only the failure is logged.
std::optional<std::int64_t> GameServices::LastLeaderboardScore() {
  std::optional<std::int64_t> score;
  std::string error;
  Checked(store_->LastScore(&score, &error), "reading leaderboards", error);
  return score;
}

// With a frame count of 10 and a latency of 2 the request is due at 12, which is the second
// DeliverDue from now.
void GameServices::Schedule(std::function<void()> deliver) {
  pending_.push_back({frame_ + static_cast<std::uint64_t>(latency_), std::move(deliver)});
}

// Uses up one injected failure when it returns NetworkError, so it must be called once per
// request. The sign-in and configuration checks come first and leave the failure count alone.
RequestStatus GameServices::SavedGameAccess(CloudRequest request) {
  if (!authenticated_) return RequestStatus::NotAuthenticated;
  if (!active_ || !config_.savedGames) return RequestStatus::NotConfigured;
  int& failures = failNext_[Index(request)];
  if (failures == 0) return RequestStatus::Success;
  --failures;
  return RequestStatus::NetworkError;
}

// Builds both versions from the stored metadata, so they share name, description and played time
// and differ in data and version number. The open callback is parked with the conflict until
// ResolveConflict takes it.
void GameServices::StartConflict(const std::string& name, const Bytes& first, const Bytes& second,
                                 ConflictCallback onConflict, OpenCallback onOpened) {
  bool ok = true;
  std::optional<StoredSavedGame> stored = ReadStored(name, &ok);
  SavedGameMetadata base = stored ? stored->metadata : SavedGameMetadata{.name = name};
  base.lastModified = Device::Now().timestamp;
  // Two versions newer than the stored one, told apart by their version numbers.
  SavedGameVersion firstVersion{base, first};
  SavedGameVersion secondVersion{base, second};
  // With version 3 stored, the two sides become 4 and 5. These numbers only tell the sides apart:
  // whichever is kept, the store counts on from its own version and, with no write in between,
  // saves it as 4.
  firstVersion.metadata.version = base.version + 1;
  secondVersion.metadata.version = base.version + 2;
  const std::uint64_t id = nextId_++;
  conflicts_[id] = {firstVersion, secondVersion, std::move(onOpened)};
  Schedule([this, id, onConflict = std::move(onConflict)] {
    // Looked up by id when delivered, because the entry may be gone by then.
    auto found = conflicts_.find(id);
    if (found == conflicts_.end()) return;
    if (!onConflict) {
      // Nobody can choose: the open ends as a rejected conflict.
      ResolveConflict(id, SavedGameMetadata{});
      return;
    }
    // Copies: the resolver may end the conflict while the callback still reads them.
    const SavedGameVersion first = found->second.first;
    const SavedGameVersion second = found->second.second;
    onConflict(ConflictResolver(this, id), first, second);
  });
}

// Writes the chosen version to the store, opens a handle on it and lets the waiting open complete.
void GameServices::ResolveConflict(std::uint64_t conflict, const SavedGameMetadata& chosen) {
  auto found = conflicts_.find(conflict);
  if (found == conflicts_.end()) return;
  // Taken out before anything else happens, so a second choice for the same conflict returns above
  // and the open completes only once.
  Conflict resolved = std::move(found->second);
  conflicts_.erase(found);
  const SavedGameVersion* kept = nullptr;
  // Only the version number of the choice counts; name, description and data come from the kept
  // side. The offered versions start at 1, so empty metadata with version 0 matches neither and
  // the conflict is rejected.
  if (chosen.version == resolved.first.metadata.version) kept = &resolved.first;
  if (chosen.version == resolved.second.metadata.version) kept = &resolved.second;
  RequestStatus status = RequestStatus::ConflictRejected;
  SavedGame game;
  if (kept) {
    const SavedGameMetadata& meta = kept->metadata;
    SavedGameMetadata written;
    std::string error;
    const bool ok = store_->WriteSavedGame(meta.name, kept->data, meta.description, meta.totalPlayedSeconds,
                                           meta.lastModified, &written, &error);
    status = Checked(ok, "keeping the chosen version of \"" + meta.name + "\"", error) ? RequestStatus::Success
                                                                                       : RequestStatus::StoreError;
    // The handle carries the metadata as written, including the store's new version number. In the
    // other cases the game keeps handle 0 and is not open.
    if (ok) game = OpenHandle(written, kept->data);
  }
  CompleteOpen(std::move(resolved.onOpened), status, game);
}

// The game is captured by value, since the caller's object is gone when the callback runs.
void GameServices::CompleteOpen(OpenCallback onOpened, RequestStatus status, const SavedGame& game) {
  Schedule([onOpened = std::move(onOpened), status, game] {
    if (onOpened) onOpened(status, game);
  });
}

// Handles and conflicts draw on the same counter, which is never set back, so a closed handle's
// number is not given out again.
SavedGame GameServices::OpenHandle(const SavedGameMetadata& metadata, const Bytes& data) {
  const std::uint64_t handle = nextId_++;
  opened_[handle] = {metadata, data};
  return {handle, metadata};
}

// An empty result means not found if *ok is true and a failed read if it is false.
std::optional<StoredSavedGame> GameServices::ReadStored(const std::string& name, bool* ok) {
  std::optional<StoredSavedGame> stored;
  std::string error;
  *ok = Checked(store_->ReadSavedGame(name, &stored, &error), "reading \"" + name + "\"", error);
  return stored;
}

// Shared ending of the score and achievement requests, so refusals arrive as late as successes do.
void GameServices::Report(bool recorded, const ReportCallback& onDone) {
  Schedule([onDone, recorded] {
    if (onDone) onDone(recorded);
  });
}

// Logs a failure and passes the result through, which lets callers use it inside a condition.
bool GameServices::Checked(bool ok, const std::string& what, const std::string& error) {
  if (!ok) Log::Error("game services: account store failed " + what + ": " + error);
  return ok;
}

}  // namespace hs
