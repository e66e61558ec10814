/*
 * Carries one named saved game between the preferences and the cloud, leaving the content of the
 * text to the derived class. Start-up fills in missing preferences, reads the local copy, then
 * signs in and loads. A load or save first opens the cloud game and continues in callbacks, which
 * hold a Ref and do nothing once the client is gone. The text read goes to StringToGameData for
 * merging with the local copy; until an override there sets isCloudDataLoaded, saves stay local. A
 * failed open falls back to the local copy.
 */
#include "profile/SavedGameClient.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/services/cloud/ConflictResolver.h"
#include "platform/services/cloud/GameServices.h"
#include "platform/store/Prefs.h"

namespace hs::game {
namespace {

constexpr double kCompleteProgress = 100.0;
// Suffixes of the keys under which a client remembers its own cloud texts.
constexpr const char* kSyncedSuffix = "Synced";
constexpr const char* kSentSuffix = "Sent";
// How many of the latest sent texts are remembered: several commits can be under way when the
// program ends, and any of them may be the one the cloud kept.
constexpr std::size_t kSentKept = 4;
// What ASCII decoding and encoding put in place of a byte or character beyond ASCII.
constexpr char kNotAscii = '?';

GameServices& Services() { return GameServices::Active(); }

// The unsigned cast matters where char is signed: a byte such as 0xC3 would be negative there and
// pass as ASCII.
char AsciiOf(char c) { return static_cast<unsigned char>(c) < 0x80 ? c : kNotAscii; }

Bytes AsciiBytes(const std::string& text) {
  Bytes bytes;
  bytes.reserve(text.size());
  for (char c : text) bytes.push_back(static_cast<std::uint8_t>(AsciiOf(c)));
  return bytes;
}

std::string AsciiText(const Bytes& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::uint8_t b : bytes) text.push_back(AsciiOf(static_cast<char>(b)));
  return text;
}

std::string StatusText(RequestStatus status) { return std::to_string(static_cast<int>(status)); }

// The remembered sent texts, one a line: the texts are written by the game and hold no line
// break (JSON escapes it).
std::vector<std::string> Lines(const std::string& joined) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < joined.size()) {
    std::size_t end = joined.find('\n', start);
    if (end == std::string::npos) end = joined.size();
    lines.push_back(joined.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string WithSent(const std::string& joined, const std::string& text) {
  std::vector<std::string> lines = Lines(joined);
  lines.push_back(text);
  // Drops the oldest beyond the limit: with a, b, c, d remembered, adding e makes five lines,
  // first is 1 and b to e remain.
  const std::size_t first = lines.size() > kSentKept ? lines.size() - kSentKept : 0;
  std::string kept;
  for (std::size_t i = first; i < lines.size(); ++i) kept += (kept.empty() ? "" : "\n") + lines[i];
  return kept;
}

}  // namespace

// tieKeepsFirst settles a conflict of equal values; without tracksOwnTexts nothing is remembered
// and no cloud text counts as the client's own.
SavedGameClient::SavedGameClient(std::string saveName, bool tieKeepsFirst, bool tracksOwnTexts)
    : saveName_(std::move(saveName)), tieKeepsFirst_(tieKeepsFirst), tracksOwnTexts_(tracksOwnTexts) {}

void SavedGameClient::LoadData() {
  if (!Services().IsAuthenticated()) {
    LoadLocal();
    return;
  }
  isSaving = false;
  Open(false);
}

void SavedGameClient::SaveData() {
  // Before a merge has set isCloudDataLoaded, a cloud save could replace a newer cloud text with
  // an unmerged copy, so only the local copy is written.
  if (!isCloudDataLoaded || !Services().IsAuthenticated()) {
    SaveLocal();
    return;
  }
  isSaving = true;
  Open(true);
}

void SavedGameClient::AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score) {
  Services().ReportScore(score, leaderboardId, nullptr);
}

void SavedGameClient::UnlockAchievement(const std::string& id) {
  Services().ReportProgress(id, kCompleteProgress, nullptr);
}

void SavedGameClient::IncrementAchievement(const std::string& id, int stepsToIncrement) {
  Services().IncrementAchievement(id, stepsToIncrement, nullptr);
}

void SavedGameClient::ShowLeaderboardsUI() { Services().ShowLeaderboardUI(); }

void SavedGameClient::ShowAchievementsUI() { Services().ShowAchievementsUI(); }

void SavedGameClient::StartUp(const std::string& localDefault) {
  // Defaults are written only for missing keys, so a later start keeps the saved text and a
  // first-time mark already cleared to 0. They come before LoadLocal, which reads the saved text.
  if (!Prefs::HasKey(saveName_)) Prefs::SetString(saveName_, localDefault);
  if (!Prefs::HasKey(kIsFirstTimeKey)) Prefs::SetInt(kIsFirstTimeKey, 1);
  Prefs::Save();
  LoadLocal();
  Services().Configure({.savedGames = true});
  Services().Activate();
  SignIn();
}

void SavedGameClient::SaveLocal() {
  Prefs::SetString(saveName_, GameDataToString());
  Prefs::Save();
}

bool SavedGameClient::IsOwnCloudText(const std::string& cloudData) const {
  if (!tracksOwnTexts_) return false;
  const std::string syncedKey = saveName_ + kSyncedSuffix;
  // The last text known to be in the cloud counts as own, and so does a recently sent one whose
  // completion was not seen.
  if (Prefs::HasKey(syncedKey) && Prefs::GetString(syncedKey) == cloudData) return true;
  const std::vector<std::string> sent = Lines(Prefs::GetString(saveName_ + kSentSuffix));
  return std::find(sent.begin(), sent.end(), cloudData) != sent.end();
}

void SavedGameClient::Remember(const std::string& key, const std::string& text) const {
  if (tracksOwnTexts_) Prefs::SetString(key, text);
}

void SavedGameClient::SignIn() {
  Ref<SavedGameClient> self(this);
  // The result is ignored because LoadData asks IsAuthenticated itself and reads the local copy
  // when sign-in failed.
  Services().Authenticate([self](bool) {
    if (self) self->LoadData();
  });
}

void SavedGameClient::Open(bool saving) {
  // The callbacks come in later frames: they reach this client only while it lives.
  Ref<SavedGameClient> self(this);
  Services().OpenWithManualConflictResolution(
      saveName_,
      [self](const ConflictResolver& resolver, const SavedGameVersion& first, const SavedGameVersion& second) {
        if (self) self->ResolveConflict(resolver, first, second);
      },
      [self, saving](RequestStatus status, const SavedGame& game) {
        // saving is captured per request: isSaving may have been changed by another call before
        // this one opens.
        if (self) self->OnSavedGameOpened(status, game, saving);
      });
}

void SavedGameClient::OnSavedGameOpened(RequestStatus status, const SavedGame& game, bool saving) {
  if (status == RequestStatus::Success) {
    saving ? SaveGame(game) : LoadGame(game);
    return;
  }
  Log::Info("cloud save \"" + saveName_ + "\": open failed (status " + StatusText(status) + "), local copy used");
  saving ? SaveLocal() : LoadLocal();
}

void SavedGameClient::SaveGame(const SavedGame& game) {
  const std::string text = GameDataToString();
  Prefs::SetString(saveName_, text);
  // Remembered before the commit: a commit can take effect and its completion never arrive.
  const std::string sentKey = saveName_ + kSentSuffix;
  Remember(sentKey, WithSent(Prefs::GetString(sentKey), text));
  // Saved before the commit, so the local copy and the sent list survive if the program ends while
  // the commit is under way.
  Prefs::Save();
  const Bytes bytes = AsciiBytes(text);
  Ref<SavedGameClient> self(this);
  // sent holds the text as a later read will decode it, so that the comparison in IsOwnCloudText
  // can match.
  Services().CommitUpdate(game, {}, bytes,
                          [self, sent = AsciiText(bytes)](RequestStatus status, const SavedGameMetadata&) {
                            if (self) self->OnSavedGameDataWritten(status, sent);
                          });
}

void SavedGameClient::LoadGame(const SavedGame& game) {
  Ref<SavedGameClient> self(this);
  Services().ReadBinaryData(game, [self](RequestStatus status, const Bytes& data) {
    if (self) self->OnSavedGameDataRead(status, data);
  });
}

void SavedGameClient::OnSavedGameDataRead(RequestStatus status, const Bytes& data) {
  // isCloudDataLoaded is left as it was: if no merge has succeeded yet, later saves stay local.
  if (status != RequestStatus::Success) {
    Log::Info("cloud save \"" + saveName_ + "\": read failed (status " + StatusText(status) + "), nothing changed");
    return;
  }
  const std::string cloud = AsciiText(data);
  // The merge must run before the text is remembered: StringToGameData may ask IsOwnCloudText, and
  // a text recorded first would count as own even when another device wrote it, letting a local
  // copy with an equal level win.
  StringToGameData(cloud, Prefs::GetString(saveName_));
  Remember(saveName_ + kSyncedSuffix, cloud);
  Prefs::Save();
}

// Not retried: the local copy already holds the text, and the next save writes again; the next
// load lets the local copy win over the unchanged cloud text (IsOwnCloudText).
void SavedGameClient::OnSavedGameDataWritten(RequestStatus status, const std::string& sent) {
  if (status != RequestStatus::Success) {
    Log::Info("cloud save \"" + saveName_ + "\": commit failed (status " + StatusText(status) + ")");
    return;
  }
  Remember(saveName_ + kSyncedSuffix, sent);
  Prefs::Save();
}

void SavedGameClient::ResolveConflict(const ConflictResolver& resolver, const SavedGameVersion& first,
                                      const SavedGameVersion& second) {
  // An empty or unreadable first version loses at once, even when the second is unreadable too.
  const std::optional<int> a = first.data.empty() ? std::nullopt : ConflictValue(AsciiText(first.data));
  if (!a) {
    resolver.ChooseMetadata(second.metadata);
    return;
  }
  const std::optional<int> b = second.data.empty() ? std::nullopt : ConflictValue(AsciiText(second.data));
  // With 7 against 5, or against an unreadable second, the first stays; 5 against 7 takes the
  // second; 7 against 7 follows tieKeepsFirst_.
  const bool keepFirst = !b || *a > *b || (*a == *b && tieKeepsFirst_);
  resolver.ChooseMetadata(keepFirst ? first.metadata : second.metadata);
}

void SavedGameClient::Describe(TypeBuilder<SavedGameClient>& b) {
  using T = SavedGameClient;
  b.Field("isSaving", &T::isSaving);
  b.Field("isCloudDataLoaded", &T::isCloudDataLoaded);
  b.Op("LoadData", &T::LoadData);
  b.Op("SaveData", &T::SaveData);
  b.Op("AddScoreToLeaderboard", &T::AddScoreToLeaderboard);
  b.Op("UnlockAchievement", &T::UnlockAchievement);
  b.Op("IncrementAchievement", &T::IncrementAchievement);
  b.Op("ShowLeaderboardsUI", &T::ShowLeaderboardsUI);
  b.Op("ShowAchievementsUI", &T::ShowAchievementsUI);
}

HS_REGISTER(SavedGameClient);

}  // namespace hs::game
