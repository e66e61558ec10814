#pragma once
#include <optional>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "profile/SavedGameClient.h"

namespace hs::game {

// The high-score trio's cloud client: keeps CloudVariables::Highscore as decimal text in the
// cloud saved game "Tutorial" and under the preference key "Tutorial". Its merge keeps the higher
// of the two scores (a local one that wins is reported to the leaderboard and written to the
// cloud) and raises no event; a conflict of equal scores keeps the first version.
class PlayGamesScript : public SavedGameClient {
  HS_COMPONENT(PlayGamesScript)

 public:
  static inline const std::string SAVE_NAME = "Tutorial";

  // Set at scene start.
  static Ref<PlayGamesScript> Instance() { return instance_; }

  PlayGamesScript();

  void Start() override;

  static void Describe(TypeBuilder<PlayGamesScript>& b);

 protected:
  void LoadLocal() override;
  std::string GameDataToString() override;
  // A cloud game of zero bytes holds "0".
  void StringToGameData(const std::string& cloudData, const std::string& localData) override;
  std::optional<int> ConflictValue(const std::string& data) override;

 private:
  // Nothing for a text that is not a decimal integer (logged once).
  static std::optional<int> ReadScore(const std::string& text);
  // The high score text shows the merged value.
  void Loaded();

  static inline Ref<PlayGamesScript> instance_;
};

}  // namespace hs::game
