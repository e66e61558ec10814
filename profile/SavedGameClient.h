#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"
#include "platform/services/cloud/CloudTypes.h"

namespace hs {
class ConflictResolver;
}  // namespace hs

namespace hs::game {

// What the two cloud clients share: one value kept in a cloud saved game and in a local copy
// under the preference key of the same name, loaded and saved through the game-services client
// (open with manual conflict resolution, then read or commit, each completing in a later frame).
// Subclasses say how the value is read, written, merged and compared in a conflict.
//
// The store reaches disk only when it is saved, so every change this client makes to its keys is
// saved at once: the local copy is then durable whenever the store is.
class SavedGameClient : public Behaviour {
  HS_COMPONENT(SavedGameClient)

 public:
  static inline const std::string kIsFirstTimeKey = "IsFirstTime";

  // The latest open was asked for in order to write (true) or to read (false).
  bool isSaving = false;
  // A cloud read has been merged in this run; until then every save goes to the local copy.
  bool isCloudDataLoaded = false;

  // From the cloud while signed in, else from the local copy.
  void LoadData();
  // To the cloud once it has been merged and while signed in, else to the local copy.
  void SaveData();

  // Reports and screens of the game services; their completion results are ignored.
  static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score);
  static void UnlockAchievement(const std::string& id);
  static void IncrementAchievement(const std::string& id, int stepsToIncrement);
  static void ShowLeaderboardsUI();
  static void ShowAchievementsUI();

  static void Describe(TypeBuilder<SavedGameClient>& b);

 protected:
  // tieKeepsFirst: which of two conflicting versions of equal value is kept. tracksOwnTexts:
  // remember the last text read from the cloud or confirmed written to it, and the last few sent
  // to it (under the keys "<saveName>Synced" and "<saveName>Sent"), for IsOwnCloudText.
  SavedGameClient(std::string saveName, bool tieKeepsFirst, bool tracksOwnTexts);

  // Scene start: creates the local copy (with localDefault) and "IsFirstTime" (1) when missing,
  // loads the local copy, sets up the game-services client and signs in; whatever the outcome,
  // the sign-in then loads.
  void StartUp(const std::string& localDefault);
  void SaveLocal();
  virtual void LoadLocal() = 0;
  virtual std::string GameDataToString() = 0;
  // Merges a cloud text that was read with the local copy.
  virtual void StringToGameData(const std::string& cloudData, const std::string& localData) = 0;
  // The value a conflict compares; nothing for absent or unreadable data.
  virtual std::optional<int> ConflictValue(const std::string& data) = 0;
  // Whether cloudData is the text this device last read from the cloud or one of the last it sent
  // to it (a commit that failed, or whose completion never arrived, included): the cloud then
  // holds nothing that the local copy lacks. Always false for a client that does not track them.
  bool IsOwnCloudText(const std::string& cloudData) const;

 private:
  void SignIn();
  // Each open remembers its own direction: a later request must not turn a pending save into
  // a load or the other way round.
  void Open(bool saving);
  void OnSavedGameOpened(RequestStatus status, const SavedGame& game, bool saving);
  void SaveGame(const SavedGame& game);
  void LoadGame(const SavedGame& game);
  void OnSavedGameDataRead(RequestStatus status, const Bytes& data);
  void OnSavedGameDataWritten(RequestStatus status, const std::string& sent);
  // Remembers text under key when this client tracks its texts (saved by the caller).
  void Remember(const std::string& key, const std::string& text) const;
  void ResolveConflict(const ConflictResolver& resolver, const SavedGameVersion& first, const SavedGameVersion& second);

  std::string saveName_;
  bool tieKeepsFirst_;
  bool tracksOwnTexts_;
};

}  // namespace hs::game
