#pragma once
#include <optional>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/services/device/Settings.h"
#include "profile/SavedGameClient.h"

namespace hs::game {

// The game's cloud client, one in the city scene: keeps the profile text in the cloud saved
// game "Tutorial3" and its local copy under the preference key "Tutorial3", merges the two into
// the cloud copy (CloudVariables) and resolves conflicting cloud versions by level number. It
// never touches the stored profile keys: the mission keeper reconciles them with the cloud copy
// when OnDataLoad is raised.
class PlayGames : public SavedGameClient {
  HS_COMPONENT(PlayGames)

 public:
  static inline const std::string SAVE_NAME = "Tutorial3";
  // The leaderboard of the players' skill totals.
  static constexpr Setting kLeaderboardId{"services.leaderboard", "hotslice.leaderboard.skill"};

  // A cloud load produced a cloud copy that the game must reconcile.
  static inline Event<void()> OnDataLoad;

  // The scene's client, set at creation.
  static Ref<PlayGames> Instance() { return instance_; }

  PlayGames();

  void Awake() override;
  void Start() override;

  std::string GameDataToString() override;
  void DisplayLeaderBoardsUI();
  void DisplayAchivementsUI();
  // A developer check: one log line.
  void TestM();

  static void Describe(TypeBuilder<PlayGames>& b);

 protected:
  void LoadLocal() override;
  // On a device's first merge the cloud wins; later the higher level number wins, a tie the cloud
  // unless the cloud text is one this device read or sent itself.
  void StringToGameData(const std::string& cloudData, const std::string& localData) override;
  std::optional<int> ConflictValue(const std::string& data) override;

 private:
  // The cloud copy now holds what the game must reconcile.
  void Loaded();

  static inline Ref<PlayGames> instance_;
};

}  // namespace hs::game
